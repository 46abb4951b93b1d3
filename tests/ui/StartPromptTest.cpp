/*
 * Checks that the first scene waits for input, then enters the level held in settings on a key
 * press or a tap. A missing level and a stored 21 both lead to Level_1.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/GameFixture.h"

namespace {

class StartPromptTest : public GameFixture {};

TEST_F(StartPromptTest, AKeyOrATapEntersTheStoredLevel) {
    struct Case {
        int stored;  // 0: absent
        bool tap;
        const char* scene;
    };
    for (Case c : {Case{0, false, "Level_1"}, Case{7, true, "Level_7"}, Case{21, false, "Level_1"}}) {
        GameStatics::ResetAll();
        engine().LoadSceneNow("FirstScene");
        settings().DeleteAll();
        if (c.stored) settings().SetInt("selectedLevel", c.stored);
        // Frames without input must leave the prompt standing.
        engine().StepFrames(3);
        EXPECT_EQ(engine().activeSceneName(), "FirstScene");
        if (c.tap)
            engine().Get<lf::Input>().InjectTouch(0, {300, 300});
        else
            engine().Get<lf::Input>().InjectKey("space", true);
        engine().Step();
        EXPECT_EQ(engine().activeSceneName(), c.scene) << c.stored;
        // Lets go of the key or finger so that it isn't still held when the next case loads the
        // prompt.
        engine().Get<lf::Input>().ReleaseAll();
        engine().StepFrames(2);
    }
}

}  // namespace
