/*
 * Plays the real program through a scripted session and checks the state it has reached at eight
 * chosen frames. Each check starts a new process with the same seed and script in a new data
 * folder and stops it a little later than the one before, so a longer run repeats the shorter ones
 * from the start. The checks therefore rest on the game being repeatable for a given seed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunBinary.h"
#include "support/ScratchDir.h"
#include "support/StarterGun.h"

namespace {

std::string Script() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" /
            "menu-to-next-level.json")
        .string();
}

// The same scripted run from a fresh data folder, stopped after `frames`.
nlohmann::json RunFor(int frames) {
    lf::test::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    auto run = RunLanefire("--headless --seed 7 --frames " + std::to_string(frames) +
                           " --data-dir " + dir.string() + kGunOne + " --input " + Script() +
                           " --dump " + (dir / "d.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    // After a failed run there may be no dump to read. The null JSON holds no keys, so the
    // caller's check for "statics" ends the test there.
    return run.status == 0 ? ReadJson(dir / "d.json") : nlohmann::json();
}

// Main menu, play, the gun shop, the level map, pause, resume, the fight, the win panel and on to
// the next level, each step read back from the run's dump.
TEST(MenuToLevelRunTest, PlayPauseResumeWinAndNext) {
    struct Step {
        int frames;
        const char* scene;
        int gameStatus;
        int storedLevel;
        const char* what;
    };
    for (const Step& s :
         {Step{4, "FirstScene", 0, 0, "the main menu"},
          Step{18, "GunSelection", 0, 1, "play leads into the gun shop"},
          Step{200, "AreaScene", 0, 1, "the shop's play button opens the level map"},
          Step{480, "Level_1", 1, 1, "the map runs into the stored level"},
          Step{525, "Level_1", 10, 1, "Esc pauses"},
          Step{550, "Level_1", 1, 1, "Esc again resumes"},
          Step{5700, "Level_1", 22, 2, "the wave is dead: won and shown"},
          Step{5750, "GunSelection", 0, 2, "next level: through the gun shop"}}) {
        nlohmann::json dump = RunFor(s.frames);
        ASSERT_TRUE(dump.contains("statics")) << s.what;
        const auto& hub = dump["statics"]["Monitor"];
        EXPECT_EQ(dump["scene"], s.scene) << s.what;
        EXPECT_EQ(hub["gameStatus"], s.gameStatus) << s.what;
        // A stored level of 0 in the table means "not compared", which is the case for the main
        // menu step.
        if (s.storedLevel > 0) {
            EXPECT_EQ(dump["settings"]["selectedLevel"], s.storedLevel) << s.what;
        }
        if (s.gameStatus == 22) {
            EXPECT_EQ(hub["alertStatus"], 11111);
            EXPECT_EQ(dump["statics"]["GamePlay"]["deadEnemies"], 8);
            EXPECT_EQ(dump["settings"]["continueStatus"], 1);
            EXPECT_GT(hub["timeTaken"].get<int>(), 0) << "the level's time is measured";
        }
        if (s.gameStatus == 10) {
            EXPECT_EQ(hub["gameStatusFlag"], true);
        }
    }
}

}  // namespace
