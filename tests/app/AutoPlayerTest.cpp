#include <gtest/gtest.h>

#include <string>

#include "app/ScreenReader.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/Input.h"
#include "support/GameFixture.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

class ScreenReaderTest : public GameFixture {};

// The main menu as the bot reads it: the PLAY label sits on the button a touch lands on,
// and a tap at the middle of what it read opens the gun shop.
TEST_F(ScreenReaderTest, ReadsTheMainMenuWhereItIsDrawn) {
    Launch();
    engine().Step();
    SeenScreen seen = ReadScreen(engine());
    EXPECT_EQ(seen.scene, "FirstScene");
    const SeenScreen::Piece* play = seen.FindText("PLAY");
    ASSERT_NE(play, nullptr) << seen.Describe();
    EXPECT_EQ(play->text, "PLAY") << "the exact label wins over HOW TO PLAY";
    EXPECT_GT(play->rect.z, 0);
    EXPECT_GT(play->rect.w, 0);
    EXPECT_TRUE(engine().Get<lf::UiSystem>().CastRay(play->centre()) != nullptr);

    lf::Input& input = engine().Get<lf::Input>();
    for (int i = 0; i < 3; ++i) {
        input.InjectTouch(2, play->centre());
        engine().Step();
    }
    input.InjectTouchEnd(2);
    for (int i = 0; i < 30 && engine().activeSceneName() == "FirstScene"; ++i) engine().Step();
    EXPECT_EQ(engine().activeSceneName(), "GunSelection");
}

// In a level the cars are seen on screen in front of the camera, upright while they drive,
// and the barrel's line is drawn near the middle of the road.
TEST_F(ScreenReaderTest, SeesTheCarsOfALevel) {
    // Through the gun shop, which fits out the first gun on a fresh install.
    LaunchInto("GunSelection");
    engine().LoadScene("Level_1");
    engine().Step();
    lf::Input& input = engine().Get<lf::Input>();
    SeenScreen seen = ReadScreen(engine());
    for (int i = 0; i < 120 && !seen.FindText("TAP TO START"); ++i) {
        engine().Step();
        seen = ReadScreen(engine());
    }
    const SeenScreen::Piece* start = seen.FindText("TAP TO START");
    ASSERT_NE(start, nullptr) << seen.Describe();
    const glm::vec2 at = start->centre();
    input.InjectTouch(2, at);
    engine().Step();
    input.InjectTouchEnd(2);
    for (int i = 0; i < 1200 && seen.enemies.empty(); ++i) {
        engine().Step();
        seen = ReadScreen(engine());
    }
    ASSERT_FALSE(seen.enemies.empty());
    for (const SeenScreen::Vehicle& car : seen.enemies) {
        EXPECT_GT(car.depth, 0);
        EXPECT_GE(car.point.x, 0);
        EXPECT_LT(car.point.x, seen.size.x);
        EXPECT_FALSE(car.wrecked);
        EXPECT_NE(car.barrel, car.point) << "the barrel is read from the gun, not copied";
    }
}

// From a fresh install the bot plays through the menus and clears the first level.
TEST(AutoPlayRunTest, ClearsTheFirstLevelFromAFreshInstall) {
    lf::test::ScratchDir scratch;
    auto run = RunLanefire("--headless --autoplay --autoplay-levels 1 --seed 1 --data-dir " +
                           scratch.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: level 1 won kills Enemies Killed : 8/8"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("autoplay summary: cleared"), std::string::npos) << run.output;
}

}  // namespace
