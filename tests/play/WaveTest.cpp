/*
 * Checks how enemy cars enter the lanes, drive up, are handed over to fight and give their slots
 * back. WaveTest stops the level loop and calls spawnOpponent and moveOpponents by hand on slots
 * it has placed. A slot's tag carries its state: 0 is free, 1 approaching in a lane and 2 engaged
 * with a MoveOpponent. The later fixtures run whole levels with the loop on, to check that special
 * enemies turn up and that slots, lane counts and GamePlay's static counters agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "opponents/EnemyCollision.h"
#include "opponents/MoveOpponent.h"
#include "platform/physics/Collider.h"
#include "play/GamePlay.h"
#include "play/PlayerHealth.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

// Level 3's real pool, with the level loop stopped so each step is called by hand.
class WaveTest : public GameFixture {
protected:
    void SetUp() override {
        settings().SetInt("selectedLevel", 3);
        LaunchInto("Level_3");
        level = GamePlay::delegateObj.Get();
        level->SetEnabled(false);
    }
    // Only `lane` may be drawn: every other lane is full.
    void OnlyLane(int lane) {
        // Six cars make a lane full. The chosen lane keeps its count, and passing 0 fills all
        // four.
        for (int l = 1; l <= 4; ++l) level->trackCount[l] = l == lane ? level->trackCount[l] : 6;
    }
    Vehicle& Slot(int i) { return level->opponents[i]; }
    // Changes the slot but not trackCount, so a test has to set the lane counts to match.
    void Place(Vehicle& v, int tag, int track, float z, float speed = 0.7f) {
        v.tag = tag;
        v.track = track;
        v.speed = speed;
        v.body->SetPosition({level->trackX[track], 0, z});
    }
    GamePlay* level = nullptr;
};

TEST_F(WaveTest, TheFirstCarOfAnEmptyLaneStartsAt65) {
    int spawned = level->spawnEnemies, onRoad = GamePlay::avialableEnemies;
    for (int draw = 0; draw < 20; ++draw) {
        // Frees the slots and, with the next line, empties the lanes, but leaves the running
        // totals alone; that is why they have grown by 20 after the loop. The draws are repeated
        // because lane and speed are random.
        for (Vehicle& v : level->opponents) v.tag = 0, v.track = 0;
        level->trackCount = {0, 0, 0, 0, 0};
        level->spawnOpponent();
        // The slots are all free, and the newcomer takes the first of them.
        const Vehicle& v = Slot(0);
        EXPECT_EQ(v.tag, 1);
        ASSERT_GE(v.track, 1);
        EXPECT_EQ(v.body->position(), glm::vec3(level->trackX[v.track], 0, 65));
        EXPECT_GE(v.speed, 0.5f);
        EXPECT_LE(v.speed, 1.0f);
        EXPECT_EQ(level->trackCount[v.track], 1);
    }
    EXPECT_EQ(level->spawnEnemies, spawned + 20);
    EXPECT_EQ(GamePlay::avialableEnemies, onRoad + 20);
}

TEST_F(WaveTest, ALaterCarKeepsItsDistanceBehindTheLeader) {
    struct Case {
        const char* what;
        int leaderTag;
        float leaderZ, roadSpeed;
        // At a road speed of 2.0 this is 1.5 * 2.0 = 3, so the gap of 40 to 70 becomes 120 to 210;
        // at 0.5 the product is 0.75 and 1 is used.
        float stretch;  // k: 1, or 1.5 × road speed when that is more
    };
    for (Case c : {
             Case{"approaching leader", 1, 60, 0.5f, 1},
             Case{"engaged leader far up: capped at 65", 2, 200, 0.5f, 1},
             Case{"freed slot left at 250 still leads", 0, 250, 0.5f, 1},
             Case{"leader low down: floor at -50", 1, -20, 0.5f, 1},
             Case{"high road speed stretches the gap", 1, 150, 2.0f, 3},
         }) {
        for (int draw = 0; draw < 20; ++draw) {
            for (Vehicle& v : level->opponents) v.tag = 0, v.track = 0;
            level->trackCount = {0, 0, 0, 0, 0};
            // The leader sits in slot 4, so slot 0 is free for the newcomer. With tag 0 it still
            // counts as leader, because its track is kept.
            Place(Slot(4), c.leaderTag, 2, c.leaderZ, 0.8f);
            level->trackCount[2] = 1;
            OnlyLane(2);
            GamePlay::currSpeed = c.roadSpeed;
            level->spawnOpponent();
            const Vehicle& v = Slot(0);
            ASSERT_EQ(v.tag, 1) << c.what;
            EXPECT_EQ(v.track, 2) << "the full lanes were drawn again";
            EXPECT_EQ(v.speed, 0.8f) << "the leader's speed";
            // Both lengths count in full here, on top of the gap.
            float lengths = BodyLength(Slot(4)) + BodyLength(v);
            float z = v.body->position().z;
            // The same bounds are applied to both ends of the range. For a leader at -20 even the
            // nearer end, -20 - 40 = -60 less the lengths, is under the floor, so both ends become
            // -50 and the position is fixed.
            auto bounded = [](float v) { return std::clamp(v, -50.0f, 65.0f); };
            EXPECT_GE(z, bounded(c.leaderZ - lengths - 70 * c.stretch) - 1e-3f) << c.what;
            EXPECT_LE(z, bounded(c.leaderZ - lengths - 40 * c.stretch) + 1e-3f) << c.what;
            EXPECT_EQ(v.body->position().x, level->trackX[2]);
        }
    }
}

TEST_F(WaveTest, ANewcomerNeverLandsOnAQueuedCar) {
    struct Case {
        const char* what;
        float front, queued;
        bool spawns;
    };
    for (Case c : {
             Case{"the gap behind the front car is taken: joins the back", 100, 40, true},
             Case{"the back of the queue is at the floor: waits", -10, -47, false},
         }) {
        for (int draw = 0; draw < 20; ++draw) {
            for (Vehicle& v : level->opponents) v.tag = 0, v.track = 0;
            // Lane 1 holds the two cars placed below, one behind the other.
            level->trackCount = {0, 2, 0, 0, 0};
            Place(Slot(3), 1, 1, c.front);
            Place(Slot(4), 1, 1, c.queued);
            OnlyLane(1);
            GamePlay::currSpeed = 0.5f;
            int before = level->spawnEnemies;
            // In the first case a gap measured from the car at 100 could put the newcomer on the
            // one at 40, so it has to line up behind that one. In the second, the car at -47
            // leaves only 3 units above the floor of -50, too little for another car.
            level->spawnOpponent();
            EXPECT_EQ(Slot(0).tag == 1, c.spawns) << c.what;
            EXPECT_EQ(level->spawnEnemies, before + (c.spawns ? 1 : 0)) << c.what;
            if (!c.spawns) continue;
            float z = Slot(0).body->position().z;
            for (int other : {3, 4}) {
                float apart = std::abs(Slot(other).body->position().z - z);
                // Half the sum of the lengths is where two cars touch, measured between centres.
                EXPECT_GE(apart, (BodyLength(Slot(other)) + BodyLength(Slot(0))) / 2) << c.what;
            }
        }
    }
}

TEST_F(WaveTest, ApproachingCarsDriveWaitHandOverAndAreFreed) {
    for (Vehicle& v : level->opponents) v.tag = 0, v.track = 0;
    level->trackCount = {0, 0, 3, 0, 0};
    // Returns a reference, so the test can set a car's flag as well as read it: 1 means the way
    // ahead is clear, 0 that it is blocked.
    auto flag = [&](int i) -> int& {
        return Slot(i).body->object().Find<EnemyCollision>()->enmActiveFlag;
    };
    auto move = [&](int i) { return Slot(i).body->object().Find<MoveOpponent>(); };
    Place(Slot(0), 1, 2, 100, 0.75f);
    flag(0) = 1;
    Place(Slot(1), 1, 2, 90, 0.75f);
    flag(1) = 0;  // someone ahead
    Place(Slot(2), 1, 2, 160);
    level->moveOpponents();
    // The speed of 0.75 is added once per call and is not scaled by time.
    EXPECT_FLOAT_EQ(Slot(0).body->position().z, 100.75f)
        << "a travel per frame, whatever the frame time";
    EXPECT_FLOAT_EQ(Slot(1).body->position().z, 90) << "blocked: waits";
    EXPECT_EQ(Slot(2).tag, 2) << "handed over at 160";
    ASSERT_NE(move(2), nullptr);

    // Engaged and past 240: the slot is freed, keeps its lane and stays where it is.
    Slot(2).body->SetPosition({0, 0, 240.5f});
    level->moveOpponents();
    EXPECT_EQ(Slot(2).tag, 0);
    EXPECT_EQ(Slot(2).track, 2);
    // Three cars were counted in the lane, and freeing this one leaves two. The slot keeps its
    // track number but no longer counts.
    EXPECT_EQ(level->trackCount[2], 2);
    EXPECT_EQ(move(2), nullptr);
    EXPECT_EQ(Slot(2).body->position().z, 240.5f);

    // A wreck still approaching is handed over and freed in the same pass.
    Slot(1).body->SetPosition({0, 0, 250});
    level->moveOpponents();
    EXPECT_EQ(Slot(1).tag, 0);
    EXPECT_EQ(move(1), nullptr);
    EXPECT_EQ(level->trackCount[2], 1);

    // One that already carries a movement behaviour stays approaching and is not moved.
    Place(Slot(3), 1, 3, 170);
    // At 170 the car is past the handover point of 160, so the behaviour it already has is what
    // keeps its tag at 1.
    Slot(3).body->object().Add<MoveOpponent>();
    level->moveOpponents();
    EXPECT_EQ(Slot(3).tag, 1);
    EXPECT_EQ(Slot(3).body->position().z, 170);
}

// Only a car on its way up a lane looks ahead: a parked or engaged car keeps the flag it had,
// whatever stands in front of it.
TEST_F(WaveTest, OnlyApproachingCarsLookAhead) {
    for (Vehicle& v : level->opponents) v.tag = 0, v.track = 0;
    level->trackCount = {0, 0, 0, 0, 0};
    // Forces the newcomer into lane 2, where the later placements put it as well.
    OnlyLane(2);
    level->spawnOpponent();
    ASSERT_EQ(Slot(0).tag, 1);
    auto look = [&](int i) { return Slot(i).body->object().Find<EnemyCollision>(); };
    // A parked car with its box switched on, just ahead of the newcomer.
    glm::vec3 at = Slot(0).body->position();
    Slot(1).body->SetPosition(at + glm::vec3(0, 0, 3));
    Slot(1).body->object().Find<lf::Collider>()->SetEnabled(true);
    engine().Step();
    EXPECT_EQ(look(0)->enmActiveFlag, 0) << "the newcomer sees the car ahead";
    // Its road is clear, so a car that did look would have set the flag to 1.
    EXPECT_EQ(look(1)->enmActiveFlag, 0) << "the parked car does not look: nothing is ahead";

    Place(Slot(0), 1, 2, 160);
    // Takes the obstacle off the road. The flag would now turn to 1 if the car still looked, so a
    // value of 0 shows that it does not.
    Slot(1).body->SetPosition({0, -4.44f, 250});
    level->moveOpponents();
    ASSERT_EQ(Slot(0).tag, 2);
    engine().Step();
    EXPECT_EQ(look(0)->enmActiveFlag, 0) << "handed over: it looks no more";

    for (Vehicle& v : level->opponents) v.tag = 0;
    level->trackCount = {0, 0, 0, 0, 0};
    level->spawnOpponent();
    ASSERT_EQ(Slot(0).tag, 1);
    // Puts the new car where the first one stood, this time with nothing ahead of it.
    Slot(0).body->SetPosition(at);
    engine().Step();
    EXPECT_EQ(look(0)->enmActiveFlag, 1) << "back on a lane, it looks again: the way is clear";
}

// However the pool is drawn, a level that promises a special enemy sends it up the road
// within its first half minute.
class SureEnemyTest : public GameFixture {};

TEST_F(SureEnemyTest, EveryDrawOfAPoolSendsTheLevelsSpecials) {
    for (int number : {8, 12, 15, 20}) {
        const LevelRow& row = Content().levels.Row(number);
        ASSERT_FALSE(row.always.empty()) << "level " << number << " lists no special";
        for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
            // Sixteen launches share one test, so the static state of the last one has to be
            // cleared first.
            GameStatics::ResetAll();
            settings().SetInt("selectedLevel", number);
            // Seeded before the launch, so that draws made while the level loads follow this seed
            // too.
            engine().random().Seed(seed);
            LaunchInto("Level_" + std::to_string(number));
            const GamePlay& level = *GamePlay::delegateObj;
            std::set<std::string> met;
            // 30 s at 60 frames a second.
            for (int frame = 0; frame < 30 * 60; ++frame) {
                engine().Step();
                // A tag other than 0 means the car has left the pool. The set keeps each name
                // once, however often it is seen.
                for (const Vehicle& v : level.opponents)
                    if (v.tag != 0) met.insert(v.body->object().name);
            }
            for (const std::string& kind : row.always)
                EXPECT_TRUE(met.count(kind))
                    << kind << " never drove in level " << number << ", seed " << seed;
        }
    }
}

// A whole busy level, frame by frame: cars of a lane never overlap while approaching,
// engaged ones stay in the band, and the counters agree with the slots.
class WaveRunTest : public GameFixture {};

TEST_F(WaveRunTest, ABusyLevelKeepsItsLanesAndItsBand) {
    settings().SetInt("selectedLevel", 12);
    LaunchInto("Level_12");
    GamePlay& level = *GamePlay::delegateObj;
    for (int frame = 0; frame < 1500; ++frame) {
        engine().Step();
        int onRoad = 0;
        std::vector<int> perLane(5, 0);
        for (const Vehicle& a : level.opponents) {
            if (a.tag == 0) continue;
            ++onRoad;
            ++perLane[a.track];
            glm::vec3 p = a.body->position();
            if (a.tag == 1) {
                // Asserts rather than expects, so the run stops at the first bad frame instead of
                // repeating the failure for the rest of the 1500.
                ASSERT_EQ(p.x, level.trackX[a.track]) << frame;
                ASSERT_EQ(p.y, 0) << frame;
                for (const Vehicle& b : level.opponents) {
                    if (&a == &b || b.tag != 1 || b.track != a.track) continue;
                    ASSERT_GE(std::abs(b.body->position().z - p.z),
                              (BodyLength(a) + BodyLength(b)) / 2)
                        << "frame " << frame;
                }
            } else {
                // Engaged cars move by float steps, so each edge of the band gets a tolerance of
                // 1e-3.
                ASSERT_LE(p.z, 208 + 1e-3f) << frame;
                ASSERT_GE(p.z, 160 - 1e-3f) << frame;
                ASSERT_LE(std::abs(p.x), 7.6f + 1e-3f) << frame;
            }
        }
        // Compared on every frame, since a counter that slips for a moment and recovers would not
        // show at the end.
        ASSERT_EQ(onRoad, GamePlay::avialableEnemies) << frame;
        // A car that was sent is either on the road or dead, so none may be lost or counted twice.
        ASSERT_EQ(level.spawnEnemies, GamePlay::avialableEnemies + GamePlay::deadEnemies);
        for (int l = 1; l <= 4; ++l) ASSERT_EQ(perLane[l], level.trackCount[l]) << frame;
    }
    // The number sent ends exactly at the road's limit, so no more cars were sent than the road
    // holds at once.
    EXPECT_EQ(level.spawnEnemies, level.maxEnemiesOnGround);
    ASSERT_TRUE(PlayerHealth::delegateObj);
    // Follows from the cars in the band reaching the pickup; full health here would mean that they
    // never touched it.
    EXPECT_LT(PlayerHealth::delegateObj->currentHealth, 100) << "the engaged cars ram the pickup";
}

}  // namespace

namespace {

// With six cars on every lane a parked car has nowhere to go: it waits in the pool, and the
// draw for a lane does not spin for ever.
TEST_F(WaveTest, WithEveryLaneFullTheNewcomerWaits) {
    for (Vehicle& v : level->opponents) v.tag = 0, v.track = 0;
    // Lane 0 is outside 1 to 4, so no lane is spared and each one is set to six cars.
    OnlyLane(0);
    int spawned = level->spawnEnemies, onRoad = GamePlay::avialableEnemies;
    // The call has to return although no lane can be drawn, and leave the slot, the totals and the
    // lane counts as they were.
    level->spawnOpponent();
    EXPECT_EQ(Slot(0).tag, 0);
    EXPECT_EQ(level->spawnEnemies, spawned);
    EXPECT_EQ(GamePlay::avialableEnemies, onRoad);
    for (int lane = 1; lane <= 4; ++lane) EXPECT_EQ(level->trackCount[lane], 6) << lane;
}

}  // namespace
