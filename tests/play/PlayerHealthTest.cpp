/*
 * Checks how rams drain the pickup's health and what follows when it reaches zero. The fixture
 * launches a level, disables GamePlay and starts PlayerHealth's routines by hand; stepping the
 * engine then lets their timed parts run at 60 frames a second. Results are read from
 * PlayerHealth, from the Monitor statics and from the stored settings. Enter has to come first in
 * a test, because it sets the health pointer that Ram and Flashing use.
 */
#include <gtest/gtest.h>

#include <string>

#include "opponents/MoveOpponent.h"
#include "opponents/Opponent.h"
#include "platform/tween/Tweener.h"
#include "play/GamePlay.h"
#include "play/PlayerHealth.h"
#include "state/Monitor.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"

namespace {

using PS = Monitor::PlayerStatus;

// A level with its loop stopped, so only the rams a test makes hurt the vehicle.
class PlayerHealthTest : public GameFixture {
protected:
    void Enter(int level) {
        settings().SetInt("selectedLevel", level);
        // The setting keeps the raw number while the scene name is held to 1 to 20, so an
        // out-of-range level still opens a scene.
        LaunchInto("Level_" + std::to_string(std::clamp(level, 1, 20)));
        GamePlay::delegateObj->SetEnabled(false);
        health = PlayerHealth::delegateObj.Get();
    }
    // The routine runs up to its first wait inside StartRoutine, which is why tests can read the
    // new health straight after a ram, without a step.
    void Ram(float damage) { health->StartRoutine(health->ReduceHealth(damage)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine().Step();
    }
    bool Flashing() const { return health->healthBlinker && health->healthBlinker->activeFlag(); }

    PlayerHealth* health = nullptr;
};

TEST_F(PlayerHealthTest, AHitFlashesForAFifthOfASecondAndLeavesTheRestOfTheBar) {
    Enter(5);
    ASSERT_TRUE(health->healthBlinker);
    EXPECT_FALSE(Flashing());
    Ram(30);
    EXPECT_FLOAT_EQ(health->healthFraction, 0.7f);
    EXPECT_TRUE(Flashing());
    Frames(6);  // a second ram 0.1 s later flashes too
    Ram(10);
    EXPECT_FLOAT_EQ(health->healthFraction, 0.6f);
    EXPECT_TRUE(Flashing());
    // Time counts from the first hit: 6 + 5 = 11 frames leave the flash up and the 12th, at 0.2 s,
    // hides it, although the second ram is then only 0.1 s old.
    Frames(5);
    EXPECT_TRUE(Flashing());
    Frames(1);
    EXPECT_FALSE(Flashing()) << "hidden 0.2 s after the first hit";
    Ram(5);
    Frames(12);
    EXPECT_FALSE(Flashing()) << "and 0.2 s after each later one";
    EXPECT_EQ(Monitor::gameStatus, 1);
    EXPECT_FALSE(settings().Find("continueStatus").has_value());
}

// Two rams against a health of 100, and whether the second one is fatal.
struct TwoRams {
    float first, second;
    bool dies;
};

class PlayerHealthDeathTest : public PlayerHealthTest,
                              public ::testing::WithParamInterface<TwoRams> {};

TEST_P(PlayerHealthDeathTest, TheHitThatEmptiesTheHealthLosesTheLevelOnItsTimes) {
    TwoRams c = GetParam();
    Enter(5);
    Ram(c.first);
    // Longer than the 12 frames of a flash, so the second ram does not overlap the first.
    Frames(20);
    Ram(c.second);
    if (!c.dies) {
        EXPECT_GT(health->healthFraction, 0);
        EXPECT_EQ(Monitor::gameStatus, 1);
        EXPECT_FALSE(settings().Find("continueStatus").has_value());
        return;
    }
    EXPECT_EQ(health->healthFraction, 0);
    EXPECT_EQ(Monitor::gameStatus, -1);
    EXPECT_EQ(Monitor::shootFlag, 0);
    EXPECT_EQ(settings().GetInt("continueStatus"), -1);
    EXPECT_EQ(Monitor::str_restartPrice, "3000");
    // The loss waits 74 + 1 = 75 frames, which is 1.25 s; until then the status stays at -1.
    Frames(74);
    EXPECT_EQ(Monitor::gameStatus, -1);
    Frames(1);
    EXPECT_EQ(Monitor::gameStatus, 23) << "lost 1.25 s after the fatal hit";
    Frames(1);
    EXPECT_EQ(Monitor::playerStatus, PS::gameOver) << "the lose panel is up";
    // Counted from status 23, 1 + 58 + 1 = 60 frames pass before the player is taken out of play,
    // one second in all.
    Frames(58);
    EXPECT_EQ(Monitor::playerStatus, PS::gameOver);
    Frames(1);
    EXPECT_EQ(Monitor::playerStatus, PS::deActived);
    // Once out of play, another ram changes nothing.
    Monitor::gameStatus = 24;
    Ram(50);
    // More than the 75 frames a loss takes, so a loss sequence started again by this ram would
    // have changed the status by now.
    Frames(80);
    EXPECT_EQ(Monitor::gameStatus, 24);
}

// Health 100: exactly to 0 kills, just short of it does not, far past it kills once.
INSTANTIATE_TEST_SUITE_P(Rams, PlayerHealthDeathTest,
                         ::testing::Values(TwoRams{60, 40, true}, TwoRams{60, 39.5f, false},
                                           TwoRams{20, 200, true}),
                         [](const auto& info) {
                             // googletest allows only letters, digits and underscores in a
                             // parameter name, so a value such as 39.5 goes through NumberName
                             // instead of being printed as it is.
                             const TwoRams& r = info.param;
                             return "Ram" + lf::test::NumberName(r.first) + "Then" +
                                    lf::test::NumberName(r.second) + (r.dies ? "Dies" : "Lives");
                         });

TEST_F(PlayerHealthTest, ARamStillEndsTheLevelWhenTheRammerIsShotDeadAtOnce) {
    Enter(5);
    // Little enough health for a single ram to be fatal.
    health->currentHealth = 5;
    GamePlay& level = *GamePlay::delegateObj;
    level.spawnOpponent();
    Vehicle* slot = nullptr;
    for (Vehicle& v : level.opponents)
        if (v.tag == 1) slot = &v;
    ASSERT_NE(slot, nullptr);
    // Sets up by hand what the handover does for a car that reaches the band: tag 2 and a
    // MoveOpponent of its own.
    slot->tag = 2;
    // Alongside the pickup, where its box touches the pickup's.
    slot->body->SetPosition({1.2f, 0, 210});
    slot->body->object().Add<MoveOpponent>();
    // Stops at the first frame that changes the status, so the rammer can be killed right after
    // the fatal contact; ten frames are the limit if no contact comes.
    for (int i = 0; i < 10 && Monitor::gameStatus == 1; ++i) engine().Step();
    ASSERT_EQ(Monitor::gameStatus, -1) << "the ram was fatal";
    slot->body->object().Find<Opponent>()->currHealth = 0;
    // The loss needs 75 frames, far longer than the rammer keeps its MoveOpponent. Reaching 24
    // shows that the wait goes on without the car that caused it.
    Frames(80);
    EXPECT_EQ(slot->body->object().Find<MoveOpponent>(), nullptr);
    EXPECT_EQ(Monitor::gameStatus, 24) << "lost, and taken up by the result screen";
}

TEST_F(PlayerHealthTest, TheRestartPriceFollowsTheLevelsGroupOfFour) {
    Enter(1);
    struct Case {
        int level, price;
    };
    // The price steps up at multiples of four: 3 / 4 = 0 gives 1000, 4 / 4 = 1 gives 3000 and 20 /
    // 4 = 5 gives 20000. Zero and negative levels take the first price.
    for (Case c : {Case{1, 1000}, Case{3, 1000}, Case{4, 3000}, Case{7, 3000}, Case{8, 7000},
                   Case{11, 7000}, Case{12, 10000}, Case{15, 10000}, Case{16, 15000},
                   Case{19, 15000}, Case{20, 20000}, Case{0, 1000},
                   // Past the last level the last price holds, rather than reading off the table.
                   Case{24, 20000}, Case{40, 20000}, Case{-9, 1000}})
        EXPECT_EQ(PlayerHealth::RestartPriceOf(c.level), c.price) << c.level;
}

TEST_F(PlayerHealthTest, AShakeIsSkippedWhileTwoTweensRunOnTheVehicle) {
    Enter(5);
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    lf::SceneObject& vehicle = health->object();
    health->StartRoutine(health->ShakeEffect({0.85f, 0.85f, 0.85f}));
    EXPECT_EQ(tweens.Count(vehicle), 1);
    health->StartRoutine(health->ShakeEffect({0.85f, 0.85f, 0.85f}));
    EXPECT_EQ(tweens.Count(vehicle), 2);
    health->StartRoutine(health->ShakeEffect({0.85f, 0.85f, 0.85f}));
    EXPECT_EQ(tweens.Count(vehicle), 2) << "the third is skipped";
    // Long enough for both shakes to finish. The angles must then be exactly zero, or repeated
    // rams would leave the pickup tilted.
    Frames(46);
    EXPECT_EQ(tweens.Count(vehicle), 0);
    glm::vec3 angles = vehicle.transform().localEulerAngles();
    EXPECT_EQ(angles, glm::vec3(0));
}

}  // namespace
