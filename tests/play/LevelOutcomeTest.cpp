/*
 * Plays two levels to their end in the headless game binary and checks the outcome in the JSON
 * dump it writes. Play builds the command line with a fixed seed and a new scratch folder for each
 * run. The tests then compare the dump's statics with its stored settings: one run wins through
 * scripted input, the other loses with no input at all. A failed run yields a null document, so
 * each test asserts that the statics are there before reading them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "play/GamePlay.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

// Begins with a space because Play joins its argument strings without adding one.
const std::string kGunOne =
    " --set selectedGun=1 --set gunStatus_1=1 --set availableBullets_1=300 --set damage_1=20"
    " --set fireRate_1=3 --set reloadDur_1=1.2 --set clipSize_1=12 --set clipPack_1=30"
    " --set clipPrize_1=15";

std::string Script(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / name).string();
}

// The real game run headless from a fresh data folder, read back from its dump.
nlohmann::json Play(const std::string& args) {
    lf::test::ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    auto run = RunLanefire("--headless --seed 7 --data-dir " + dir.string() + args + " --dump " +
                           (dir / "d.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    // Parsed while the scratch folder is still in scope, so the returned document does not depend
    // on the file.
    nlohmann::json dump = run.status == 0 ? ReadJson(dir / "d.json") : nlohmann::json();
    return dump;
}

TEST(LevelOutcomeTest, AimingDownAndHoldingFireWinsLevelOne) {
    nlohmann::json dump =
        Play(" --scene Level_1 --frames 5400 --input " + Script("aim-and-fire.json") + kGunOne);
    ASSERT_TRUE(dump.contains("statics"));
    const auto& hub = dump["statics"]["Monitor"];
    EXPECT_EQ(hub["gameStatus"], 22) << "won, and taken up by the result screen";
    EXPECT_EQ(dump["statics"]["GamePlay"]["deadEnemies"], 8);
    const auto& stored = dump["settings"];
    EXPECT_EQ(stored["continueStatus"], 1);
    EXPECT_EQ(stored["selectedLevel"], 2) << "on to the level after the one won";
    int cash = hub["score"];
    EXPECT_GT(cash, 0);
    EXPECT_EQ(stored["availableBalance"], cash);
    // The run started with nothing in the balance, so the level's cash and the total are the same
    // number and it is passed twice.
    EXPECT_EQ(hub["finalLabel"], GamePlay::FinalLabel(8, hub["bulletUSed"].get<int>(), cash, cash));
}

TEST(LevelOutcomeTest, LevelFiveLeftAloneIsLostAtItsGroupsPrice) {
    nlohmann::json dump = Play(" --scene Level_5 --frames 5400 --set selectedLevel=5");
    ASSERT_TRUE(dump.contains("statics"));
    const auto& hub = dump["statics"]["Monitor"];
    EXPECT_EQ(hub["gameStatus"], 24) << "lost, and taken up by the result screen";
    // Level 5 lies in the group of levels 4 to 7, whose price is 3000.
    EXPECT_EQ(hub["str_restartPrice"], "3000");
    EXPECT_EQ(dump["settings"]["continueStatus"], -1);
    EXPECT_EQ(dump["settings"]["selectedLevel"], 5);
    EXPECT_EQ(dump["statics"]["PlayerHealth"]["healthFraction"], 0);
}

}  // namespace
