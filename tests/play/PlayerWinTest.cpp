/*
 * Checks when a level counts as won and what the win stores and shows. The fixture opens level 3
 * with a balance of 500, stops the level loop and leaves a single enemy to kill. A test prepares
 * the Monitor state by hand and then enables the loop, which notices the win in its next step and
 * reports it to Monitor 60 frames later.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "opponents/Opponent.h"
#include "opponents/RollOn.h"
#include "play/GamePlay.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

using PS = Monitor::PlayerStatus;

// Level 3 cut down to one enemy, put on the road and shot by hand.
class PlayerWinTest : public GameFixture {
protected:
    void SetUp() override {
        settings().SetInt("selectedLevel", 3);
        settings().SetInt("selectedGun", 1);
        settings().SetInt("availableBalance", 500);
        LaunchInto("Level_3");
        level = GamePlay::delegateObj.Get();
        // The win is detected by the level loop, so nothing can be won until a test switches it on
        // again.
        level->SetEnabled(false);
        // With a total of one, the single kill made by KillTheEnemy is the last one the level
        // needs.
        level->totalEnemies = 1;
        level->spawnOpponent();
        for (Vehicle& v : level->opponents)
            if (v.tag == 1) enemy = v.body->object().Find<Opponent>();
    }
    void KillTheEnemy() {
        enemy->currHealth = 0;
        // Setting the health to zero does nothing by itself; the death is counted and paid during
        // this step.
        engine().Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine().Step();
    }

    GamePlay* level = nullptr;
    Opponent* enemy = nullptr;
};

TEST_F(PlayerWinTest, TheLastKillWinsAndASecondLaterTheHubIsTold) {
    KillTheEnemy();
    ASSERT_EQ(GamePlay::deadEnemies, 1);
    Monitor::bulletUSed = 17;
    Monitor::deductOutOfAmmoScore = 40;
    int cash = Monitor::score;
    ASSERT_GT(cash, 500) << "the kill paid";
    level->SetEnabled(true);
    engine().Step();
    EXPECT_EQ(Monitor::gameStatus, -1);
    EXPECT_EQ(Monitor::alertStatus, 11111);
    EXPECT_EQ(settings().GetInt("continueStatus"), 1);
    EXPECT_EQ(settings().GetInt("selectedLevel"), 4);
    // The 40 comes off the stored balance, while the label below still shows the full cash as its
    // total.
    EXPECT_EQ(settings().GetInt("availableBalance"), cash - 40);
    Frames(59);
    EXPECT_EQ(Monitor::gameStatus, -1);
    Frames(1);
    EXPECT_EQ(Monitor::gameStatus, 21);
    EXPECT_EQ(Monitor::playerStatus, PS::win);
    // Play began with 500, so the level's own cash is the difference.
    EXPECT_EQ(Monitor::finalLabel, GamePlay::FinalLabel(1, 17, cash - 500, cash));
    // The loop stays enabled for these frames; counting the win again would move the selected
    // level on to 5.
    Frames(120);
    EXPECT_EQ(settings().GetInt("selectedLevel"), 4) << "won once";
}

TEST_F(PlayerWinTest, NoWinWhileEnemiesLiveOrThePlayerIsOutOfPlay) {
    struct Case {
        bool killed;
        int gameStatus;
        PS player;
    };
    // The order matters: the first case needs the enemy alive, and once it is killed in the second
    // it stays dead for the rest. Each of the later three then breaks one or both of the status
    // conditions.
    for (Case c : {Case{false, 1, PS::actived}, Case{true, -1, PS::actived},
                   Case{true, 1, PS::gunLoading}, Case{true, 23, PS::deActived}}) {
        if (c.killed && GamePlay::deadEnemies == 0) KillTheEnemy();
        Monitor::gameStatus = c.gameStatus;
        Monitor::playerStatus = c.player;
        level->SetEnabled(true);
        // Longer than the 60 frames between a win and its report, so a wrong win would show.
        Frames(70);
        level->SetEnabled(false);
        EXPECT_NE(Monitor::gameStatus, 21) << c.gameStatus;
        EXPECT_FALSE(settings().Find("continueStatus").has_value()) << c.gameStatus;
    }
}

// Thousands of cash packs stop at the int limit; the hits and the win after that must keep
// the cap, never wrap to a negative balance.
TEST_F(PlayerWinTest, AWinAtTheCashCapKeepsTheCap) {
    constexpr int kCap = std::numeric_limits<int>::max();
    // Three below the limit, so the kill's reward has to be cut short to fit.
    Monitor::score = kCap - 3;
    KillTheEnemy();
    EXPECT_EQ(Monitor::score, kCap);
    EXPECT_GE(level->waveScore, 0);
    level->SetEnabled(true);
    // One frame to notice the win and 60 to report it.
    Frames(61);
    ASSERT_EQ(Monitor::gameStatus, 21);
    EXPECT_EQ(settings().GetInt("availableBalance"), kCap);
    EXPECT_NE(Monitor::finalLabel.find("Total Cash\t\t\t:\t2147483647"), std::string::npos)
        << Monitor::finalLabel;
}

TEST(FinalLabelTest, FourTabbedLinesOfKillsBulletsLevelCashAndTotal) {
    EXPECT_EQ(GamePlay::FinalLabel(12, 240, 3500, 12000),
              "Enemies Killed\t:\t12\nBullets Used\t\t:\t240\nLevel Cash\t\t\t:\t3500\n"
              "Total Cash\t\t\t:\t12000");
}

}  // namespace
