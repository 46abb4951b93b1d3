/*
 * Steps the level map scene frame by frame and checks how long its animation runs, where its sheet
 * and pointer stand, and which level it loads. Saved settings are written before the scene is
 * entered, because they decide which sequence plays; afterwards the active scene name and the
 * shared Monitor fields show the outcome.
 */
#include <gtest/gtest.h>

#include "platform/gui/UiRawImage.h"
#include "shop/LevelsMap.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

class LevelsMapTest : public GameFixture {
protected:
    LevelsMap& Map() { return *engine().Find("LevelsMap")->Find<LevelsMap>(); }
    // Steps until the scene changes or `seconds` pass; the seconds it took.
    float RunUntilLevel(float seconds) {
        // Counts 60 steps to a second, so 10 seconds is 600 steps. The -1 after the loop lies
        // below every `earliest`, so a level that never loads fails the check.
        for (int f = 1; f <= static_cast<int>(seconds * 60); ++f) {
            engine().Step();
            if (engine().activeSceneName() != "AreaScene") return static_cast<float>(f) / 60;
        }
        return -1;
    }
};

TEST_F(LevelsMapTest, EachStartPlaysItsTimedSequenceIntoTheLevel) {
    struct Case {
        int storedLevel;
        int firstTime;
        int levelToPlay;
        float earliest, latest;  // seconds from the map's first frame to the level load
        const char* scene;
    };
    // Fresh: 0.75 wait + 4 slide + 0.1 + 0.5 pop + 1.2 spin + 0.6 door. Level 5: 2 + 1.2 + 0.6.
    for (Case c : {Case{0, 0, 0, 7.1f, 7.25f, "Level_1"}, Case{5, 1, 0, 3.75f, 3.9f, "Level_5"},
                   Case{5, 1, 3, 3.75f, 3.9f, "Level_3"}}) {
        // The cases share one test body, so what the previous one left in the statics and settings
        // has to go first.
        GameStatics::ResetAll();
        settings().DeleteAll();
        // A stored level of 0 leaves the key absent, as on a fresh install.
        if (c.storedLevel) settings().SetInt("selectedLevel", c.storedLevel);
        settings().SetInt("firstTime", c.firstTime);
        Launch();
        // Set between the two launches, since delegateObject needs a hub. A nonzero levelToPlay
        // beats the stored level: 3 over a stored 5 loads Level_3.
        Monitor::delegateObject->levelToPlay = c.levelToPlay;
        LaunchInto("AreaScene");
        float took = RunUntilLevel(10);
        // The fresh steps add up to 7.15 seconds and those of level 5 to 3.8, each inside its
        // window.
        EXPECT_GE(took, c.earliest) << c.scene;
        EXPECT_LE(took, c.latest) << c.scene;
        EXPECT_EQ(engine().activeSceneName(), c.scene);
        EXPECT_EQ(settings().GetInt("firstTime"), 1);
        EXPECT_EQ(Monitor::gameStatus, 1);
    }
}

TEST_F(LevelsMapTest, FirstShowingSlidesTheSheetToTheScreenWidth) {
    LaunchInto("AreaScene");
    EXPECT_EQ(Map().transform().localPosition().x, 0);
    // 45 frames of waiting (0.75 s), 240 of sliding (4 s) and 2 to spare.
    engine().StepFrames(45 + 240 + 2);
    EXPECT_NEAR(Map().transform().localPosition().x, Map().ScreenWidth(), 1e-3f);
}

TEST_F(LevelsMapTest, ClearedMarkersTurnGreenAndThePointerTravelsFromTheLastOne) {
    settings().SetInt("selectedLevel", 5);
    settings().SetInt("firstTime", 1);
    LaunchInto("AreaScene");
    for (int k = 0; k < 20; ++k) {
        auto* face = Map().levels[static_cast<std::size_t>(k)]->object().Find<lf::UiRawImage>();
        // Stored level 5 means levels 1 to 4 are cleared, which are indices 0 to 3; the pointer's
        // goal is index 4.
        EXPECT_EQ(face->texture == Map().completedTexture, k < 4) << k;
        if (k < 4) {
            EXPECT_EQ(face->color, glm::vec4(0, 1, 0, 1));
        }
    }
    engine().StepFrames(121);
    EXPECT_EQ(Map().target->localPosition(), Map().levels[4]->localPosition());
}

TEST_F(LevelsMapTest, AllLevelsClearedShowsMissionsCompleteAndLoadsNothing) {
    // One past the 20 markers, so no level is left to play.
    settings().SetInt("selectedLevel", 21);
    settings().SetInt("firstTime", 1);
    LaunchInto("AreaScene");
    engine().StepFrames(600);
    EXPECT_EQ(engine().activeSceneName(), "AreaScene");
    EXPECT_EQ(Monitor::responseHeading, "Missions Complete!!");
    EXPECT_EQ(Monitor::gameStatus, 10);
    EXPECT_GE(Map().transform().localPosition().x, 0);
}

}  // namespace
