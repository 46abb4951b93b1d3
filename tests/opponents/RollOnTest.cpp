/*
 * Drives one real enemy of a loaded level through hits, death, the roll of its wreck and a
 * respawn, and checks money, counters and flags after single engine steps. Enter has to come
 * first, because it stores the level pointer that Engaged and Labels go through. Engaged then
 * hands back the enemy's RollOn, and a test hurts the enemy by writing to the Opponent found
 * beside it. Monitor::score and the kill counters are static, so tests read them beforehand and
 * compare differences.
 */
#include <gtest/gtest.h>

#include <string>

#include "opponents/MoveOpponent.h"
#include "opponents/Opponent.h"
#include "opponents/RollOn.h"
#include "play/GamePlay.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

// Level 3's real enemies, with the level loop stopped: one enemy is put on the road by
// hand, engaged at `x` near the player, and shot by lowering its health.
class RollOnTest : public GameFixture {
protected:
    // A gun of 0 writes no setting at all, which is how the reward test gets its case without a
    // stored gun. Both settings are written before the level is launched.
    void Enter(int gun) {
        settings().SetInt("selectedLevel", 3);
        if (gun > 0) settings().SetInt("selectedGun", gun);
        LaunchInto("Level_3");
        level = GamePlay::delegateObj.Get();
        // Switched off, the component still answers direct calls, so Engaged can go on using
        // spawnOpponent and the opponents list.
        level->SetEnabled(false);
    }
    // Lets the level fill a slot, takes the last one tagged 1, and sets it up by hand at height 0
    // and z 200. At least one slot must carry tag 1 after the spawn, since the search result is
    // used straight away.
    RollOn& Engaged(float x) {
        level->spawnOpponent();
        Vehicle* slot = nullptr;
        for (Vehicle& v : level->opponents)
            if (v.tag == 1) slot = &v;
        // With tag 2 the search above no longer matches this slot, so another call in the same
        // test looks for a different one.
        slot->tag = 2;
        slot->body->SetPosition({x, 0, 200});
        slot->body->object().Add<MoveOpponent>();
        // One frame passes with the new component in place before the caller touches the health.
        engine().Step();
        return *slot->body->object().Find<RollOn>();
    }
    Opponent& Stats(RollOn& roll) { return *roll.Find<Opponent>(); }
    int Labels() const { return static_cast<int>(level->popUpList.size()); }

    GamePlay* level = nullptr;
};

TEST_F(RollOnTest, EachHitPaysOnceAndTheLethalOneKillsInTheSameFrame) {
    Enter(2);
    RollOn& roll = Engaged(2);
    Opponent& opp = Stats(roll);
    int score = opp.score, cash = Monitor::score, kills = GamePlay::deadEnemies;
    int onRoad = GamePlay::avialableEnemies;

    opp.currHealth = opp.fullHealth * 0.5f;
    engine().Step();
    int paid = Monitor::score - cash;
    EXPECT_GE(paid, 2 * score);
    // With gun 2 the extra is 0 to 5 * 2 - 1 = 9, so a worth of 10 would pay 20 to 29.
    EXPECT_LE(paid, 2 * score + 5 * 2 - 1);
    // These two totals are compared with the payment itself, not with a difference, so both must
    // have stood at zero before the first hit.
    EXPECT_EQ(level->waveScore, paid);
    EXPECT_EQ(Monitor::outOfAmmoScore, paid);
    EXPECT_EQ(roll.isDead, 0);
    engine().Step();
    EXPECT_EQ(Monitor::score - cash, paid) << "a hit is paid once, not every frame";

    opp.currHealth = 0;  // exactly zero kills
    engine().Step();
    EXPECT_GT(Monitor::score - cash, paid);
    EXPECT_EQ(roll.isDead, 1);
    EXPECT_EQ(GamePlay::deadEnemies, kills + 1);
    EXPECT_EQ(GamePlay::avialableEnemies, onRoad - 1);
    EXPECT_EQ(Monitor::enemiesLabel, "Enemies Killed : " + std::to_string(kills + 1) + "/" +
                                         std::to_string(level->totalEnemies));
    EXPECT_EQ(opp.currHealth, opp.fullHealth) << "back at full health for its next life";
    EXPECT_EQ(roll.Find<MoveOpponent>(), nullptr);
    EXPECT_TRUE(roll.rollFlag);
    ASSERT_TRUE(roll.exp);
    EXPECT_EQ(roll.exp->object().name, "Explosion");

    int afterKill = Monitor::score;
    for (int i = 0; i < 10; ++i) engine().Step();
    EXPECT_EQ(Monitor::score, afterKill) << "the reset to full health pays nothing";
    EXPECT_EQ(GamePlay::deadEnemies, kills + 1) << "one kill is counted once";
}

TEST_F(RollOnTest, TheWreckRollsAwayFromThePlayerAndParksAt250) {
    Enter(1);
    struct Case {
        float x;
        float side;  // +1 rolls right, -1 left
    };
    // In line with the player the wreck still leaves the road, to the left.
    for (Case c : {Case{2.5f, 1}, Case{-1, -1}, Case{0, -1}}) {
        SCOPED_TRACE(c.x);
        RollOn& roll = Engaged(c.x);
        Stats(roll).currHealth = -5;
        engine().Step();
        EXPECT_FLOAT_EQ(roll.speedX, 0.2f * c.side);
        float peak = 0;
        int frames = 0;
        // The cap of 400 frames ends the loop if the wreck never lands, and the check after it
        // then reports the flag that is still set.
        while (roll.rollFlag && frames++ < 400) {
            engine().Step();
            peak = std::max(peak, roll.transform().position().y);
        }
        EXPECT_FALSE(roll.rollFlag) << "the roll ends at its first landing";
        glm::vec3 p = roll.transform().position();
        EXPECT_EQ(p.z, 250);
        // Multiplying by the side lets one check serve both directions: from 2.5 the wreck must
        // end beyond 11.5, from -1 below -10.
        EXPECT_GT(c.side * (p.x - c.x), 9) << "thrown well off its lane";
        EXPECT_NEAR(peak, 2.5f, 0.1f) << "the arc rises 25 steps of 0.1";
        EXPECT_EQ(roll.bounceCount, 0);
        EXPECT_TRUE(roll.shadow->object().activeFlag());
    }
}

// What a hit pays with each stored gun: the enemy's worth grows with the gun number,
// and with no stored gun nothing is paid.
class RollOnRewardTest : public RollOnTest, public ::testing::WithParamInterface<int> {};

// The bounds depend on the gun: with gun 4 a worth of 40 pays 80 to 99. For gun 0 the upper bound
// is 0, so an enemy with any worth above 0 would fail the lower one.
TEST_P(RollOnRewardTest, AHitPaysBetweenTwiceTheWorthAndFiveMorePerGun) {
    int gun = GetParam();
    Enter(gun);
    RollOn& roll = Engaged(3);
    Opponent& opp = Stats(roll);
    int base = opp.score;
    // Gun 0 is swapped for 1 here because a remainder by zero is undefined.
    EXPECT_EQ(base % (gun == 0 ? 1 : gun), 0);
    for (int hit = 0; hit < 4; ++hit) {
        int cash = Monitor::score;
        // One point of damage has the same bounds as the half-health hit in the test above: the
        // payment doesn't grow with the damage.
        opp.currHealth -= 1;
        engine().Step();
        int paid = Monitor::score - cash;
        EXPECT_GE(paid, 2 * base);
        EXPECT_LE(paid, gun == 0 ? 0 : 2 * base + 5 * gun - 1);
    }
    EXPECT_GE(Labels(), 1);
}

INSTANTIATE_TEST_SUITE_P(Guns, RollOnRewardTest, ::testing::Values(0, 1, 4, 7),
                         [](const auto& info) {
                             return info.param == 0 ? std::string("NoGun")
                                                    : "Gun" + std::to_string(info.param);
                         });

TEST_F(RollOnTest, ARespawnedWreckCanDieAgain) {
    Enter(1);
    RollOn& roll = Engaged(2);
    Stats(roll).currHealth = 0;
    engine().Step();
    ASSERT_EQ(roll.isDead, 1);
    while (roll.rollFlag) engine().Step();
    // The wreck's own slot becomes 0 and the others 1, which leaves spawnOpponent this one to
    // fill. isDead back at 0 on the same object shows that it was reused.
    for (Vehicle& v : level->opponents) v.tag = v.body.Get() == &roll.transform() ? 0 : 1;
    level->spawnOpponent();
    EXPECT_EQ(roll.isDead, 0);
    // Read after the respawn, so the first death isn't counted again.
    int kills = GamePlay::deadEnemies;
    Stats(roll).currHealth = 0;
    engine().Step();
    EXPECT_EQ(GamePlay::deadEnemies, kills + 1);
}

}  // namespace
