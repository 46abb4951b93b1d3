/*
 * Runs one level for 600 frames in the headless game binary and checks the enemy slots in its dump
 * against the level's own counters. RunLevel stores the level number as a setting as well as
 * naming the scene, and returns a null document when the run fails. Level 3 shows the lanes and
 * the fighting band in use, while level 1 is still in its tutorial pause and must have sent
 * nobody.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

// The real game, run headless from the command line, read back from its dump.
nlohmann::json RunLevel(int n) {
    lf::test::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    std::string level = std::to_string(n);
    auto run = RunLanefire(
        "--headless --scene Level_" + level + " --frames 600 --seed 7 --data-dir " + dir.string() +
        " --set selectedLevel=" + level + " --dump " + (dir / "d.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    nlohmann::json dump = run.status == 0 ? ReadJson(dir / "d.json") : nlohmann::json();
    return dump;
}

TEST(LevelRunTest, EnemiesQueueInTheirLanesAndFightInTheBand) {
    nlohmann::json dump = RunLevel(3);
    ASSERT_TRUE(dump.contains("statics"));
    const auto& level = dump["statics"]["level"];
    const auto& slots = level["opponents"];
    // Lanes are numbered 1 to 4, so five entries let a track index the list directly and entry 0
    // stays unused.
    std::vector<int> perLane(5, 0);
    int onRoad = 0, engaged = 0;
    for (const auto& a : slots) {
        int tag = a["tag"];
        if (tag == 0) continue;
        ++onRoad;
        ++perLane[a["track"].get<int>()];
        double x = a["position"][0], y = a["position"][1], z = a["position"][2];
        if (tag == 1) {
            EXPECT_EQ(x, level["trackX"][a["track"].get<int>()].get<double>());
            EXPECT_EQ(y, 0);
            for (const auto& b : slots) {
                // Both loops walk the same array by reference, so comparing addresses is enough to
                // skip the car itself.
                if (&a == &b || b["tag"] != 1 || b["track"] != a["track"]) continue;
                // Positions are centres: cars of length 6 and 8 touch at 7 apart, half the sum.
                EXPECT_GE(std::abs(b["position"][2].get<double>() - z),
                          (a["length"].get<double>() + b["length"].get<double>()) / 2);
            }
        } else {
            ++engaged;
            // In the band, or on the first move into it.
            EXPECT_LE(z, 208);
            EXPECT_GE(z, 160);
            EXPECT_LE(std::abs(x), 7.6);
            // The car itself may still be as low as 160, where it is handed over, but its target
            // must already lie in the narrower 195 to 208.
            double targetZ = a["moveTarget"][2];
            EXPECT_GE(targetZ, 195);
            EXPECT_LE(targetZ, 208);
        }
    }
    const auto& statics = dump["statics"]["GamePlay"];
    EXPECT_EQ(onRoad, statics["avialableEnemies"].get<int>());
    // A spawned car is either still on the road or dead, so the two counts must add up.
    EXPECT_EQ(level["spawnEnemies"].get<int>(), onRoad + statics["deadEnemies"].get<int>());
    EXPECT_EQ(onRoad, level["maxEnemiesOnGround"].get<int>());
    EXPECT_GT(engaged, 0);
    for (int l = 1; l <= 4; ++l) EXPECT_EQ(perLane[l], level["trackCount"][l].get<int>()) << l;
}

TEST(LevelRunTest, TheTutorialPauseHoldsEveryEnemyBack) {
    nlohmann::json dump = RunLevel(1);
    ASSERT_TRUE(dump.contains("statics"));
    EXPECT_EQ(dump["statics"]["GamePlay"]["isPaused"], 1);
    EXPECT_EQ(dump["statics"]["GamePlay"]["avialableEnemies"], 0);
    EXPECT_EQ(dump["statics"]["level"]["spawnEnemies"], 0);
    for (const auto& slot : dump["statics"]["level"]["opponents"]) {
        EXPECT_EQ(slot["tag"], 0);
        EXPECT_EQ(slot["position"][2], 250);
    }
}

}  // namespace
