/*
 * Covers the other enemy movers, the car's Links body as a measure of length, and the helicopter's
 * rotor and its sound. A fixture sets up the hub and the player's pickup, and Enemy adds a car
 * with the mover under test and steps once to start it. Tests often stop the running tween and
 * place a car by hand, so that an approach or a contact begins from a known spot instead of a
 * random one. The rotor sound test needs no engine, as it calls a static function.
 */
#include <gtest/gtest.h>

#include "content/ModelKit.h"
#include "opponents/Helicopter.h"
#include "opponents/Links.h"
#include "opponents/MoveOpponent1.h"
#include "opponents/MoveOpponent2.h"
#include "opponents/MoveOpponent3.h"
#include "opponents/MoveOpponent4.h"
#include "opponents/RotorSound.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshDrawer.h"
#include "platform/tween/Tweener.h"
#include "play/PlayerHealth.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"

namespace {

// The player's pickup at z 210 (a 4 m body) and whatever enemies a test adds.
class MovementVariantsTest : public ::testing::Test {
protected:
    MovementVariantsTest() {
        GameStatics::ResetAll();
        lf::SceneObject& hubObject = engine.CreateObject("hub");
        hub = &hubObject.Add<Monitor>();
        hub->dashEffect = lf::Template("Burst", [](lf::SceneObject&) {});
        engine.Step();
        Monitor::gameStatus = 1;
        player = &Car("player", "player", {0, 0, 210});
        health = &player->Add<PlayerHealth>();
        health->fullHealth = 100;
        // The drawn body is scaled to a length of 4, and the dasher's stopping point depends on
        // half of it.
        lf::SceneObject& body = engine.CreateObject("body", &player->transform());
        body.Add<lf::MeshDrawer>(ModelKit::UnitBox(), ModelKit::Paint({1, 1, 1}));
        body.transform().SetLocalScale({2, 1.5f, 4});
        player->Add<Links>().actualBody = body.transform();
        // The movers find the pickup through this static, so it has to be set before an enemy
        // starts.
        Monitor::transformOfPlayer = player->transform();
    }
    ~MovementVariantsTest() override { GameStatics::ResetAll(); }

    lf::SceneObject& Car(const char* name, const char* tag, glm::vec3 at) {
        lf::SceneObject& o = engine.CreateObject(name);
        o.tag = tag;
        o.transform().SetPosition(at);
        auto& box = o.Add<lf::BoxCollider>();
        box.isTrigger = true;
        box.center = {0, 0.7f, 0};
        box.size = {1.9f, 1.5f, 4.3f};
        return o;
    }
    template <class Variant>
    Variant& Enemy(glm::vec3 at) {
        auto& move = Car("enemy", "enemy", at).Add<Variant>();
        engine.Step();
        return move;
    }
    // Steps whole frames at sixty to the second, dropping any fraction of a frame.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Step();
    }

    lf::Engine engine;
    Monitor* hub = nullptr;
    lf::SceneObject* player = nullptr;
    PlayerHealth* health = nullptr;
};

// Far from the player its wanders stay in the band: x across it, z clamped.
TEST_F(MovementVariantsTest, EveryVariantWandersInsideItsBand) {
    player->transform().SetPosition({0, 0, 400});
    // Reads the limits from the mover itself, so one check serves variants whose bands differ.
    auto inBand = [](const BandMover& m) {
        const glm::vec3 t = m.moveTarget();
        return t.x >= m.minX && t.x <= m.maxX && t.z >= m.minZ && t.z <= m.maxZ;
    };
    auto& one = Enemy<MoveOpponent1>({-20, 0, 100});
    auto& two = Enemy<MoveOpponent2>({-10, 0, 160});
    auto& four = Enemy<MoveOpponent4>({10, 0, 160});
    // With its limits left at zero, the clamp brings the wander to zero on both axes.
    EXPECT_EQ(one.moveTarget(), glm::vec3(0, 0, 0)) << "an unset band is the origin";
    for (int i = 0; i < 20; ++i) {
        two.moveRandomly();
        four.moveRandomly();
        EXPECT_TRUE(inBand(two)) << i;
        EXPECT_TRUE(inBand(four)) << i;
        EXPECT_LE(two.moveTarget().z, 205) << "its band ends at 205";
    }
}

TEST_F(MovementVariantsTest, TheDasherDashesToThePlayersBumperOncePerApproach) {
    player->transform().SetPosition({1, 0, 210});
    auto& dasher = Enemy<MoveOpponent3>({2, 0, 180});
    EXPECT_EQ(dasher.dashFlag, 0) << "far from the band's edge";

    auto atTheEdge = [&] {
        // The tween has to be stopped first, or the next frame would carry the car away from where
        // it is placed.
        engine.Get<lf::Tweener>().Stop(dasher.object());
        dasher.object().transform().SetPosition({2, 0, 205.5f});  // past maxZ - 3
    };
    atTheEdge();
    engine.Step();
    ASSERT_EQ(dasher.dashFlag, 1);
    // The dash aims at the pickup's x of 1, and at its z less half the body's length: 210 - 4 / 2
    // = 208.
    EXPECT_NEAR(dasher.moveTarget().x, 1, 1e-4f);
    EXPECT_NEAR(dasher.moveTarget().z, 210 - 2, 1e-3f) << "stops half a body short";

    // Still at the edge with the flag up: no second dash.
    int begun = dasher.movesBegun();
    atTheEdge();
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_EQ(dasher.movesBegun(), begun);
    // The car is still at the edge, so lowering the flag is all it takes for the next frame to
    // start another dash.
    dasher.ResetFlag();
    engine.Step();
    EXPECT_EQ(dasher.movesBegun(), begun + 1) << "a new approach dashes again";

    // The dash ends at the pickup: a burst, a swerve, and then the flag comes down.
    for (int i = 0; i < 600 && dasher.dashFlag == 1; ++i) engine.Step();
    // The loop above gives up after 600 frames, ten seconds, so a dash that never ends fails here
    // rather than hanging.
    EXPECT_EQ(dasher.dashFlag, 0);
    int bursts = 0;
    for (lf::SceneObject* o : engine.RootObjects()) bursts += o->name == "Burst";
    EXPECT_GE(bursts, 1);
    EXPECT_FLOAT_EQ(health->currentHealth, 100) << "a dash does no damage";
}

TEST_F(MovementVariantsTest, TheNibblersRamTakesOnePointAndItFallsBackAtSixPerSecond) {
    auto& nibbler = Enemy<MoveOpponent4>({0, 0, 205});
    engine.Get<lf::Tweener>().Stop(nibbler.object());
    nibbler.object().transform().SetPosition({0, 0, 208});  // overlapping the pickup
    // Stops at the first damage, so the target read below is still the fall-back and not a later
    // wander.
    for (int i = 0; i < 30 && health->currentHealth == 100; ++i) engine.Step();
    EXPECT_FLOAT_EQ(health->currentHealth, 99);
    EXPECT_EQ(nibbler.plrCollidedFlag, 1);
    // 208 - 20 = 188 lies below the band, so the clamp lifts it to 195.
    EXPECT_NEAR(nibbler.moveTarget().z, 195, 1e-3f) << "20 back, clamped to the band";
}

TEST_F(MovementVariantsTest, AWandererRubbingAnotherKeepsMovingUntilItLetsGoThenNeverAgain) {
    player->transform().SetPosition({0, 0, 400});
    auto& wanderer = Enemy<MoveOpponent1>({0, 0, 100});
    lf::SceneObject& other = Car("other", "enemy", {0, 0, 100});
    engine.Step();
    const int before = wanderer.movesBegun();
    Seconds(0.5f);  // 25 physics steps in contact
    // Nearly every physics step in contact begins a move; 20 of about 25 leaves room for where the
    // steps fall among the frames.
    EXPECT_GE(wanderer.movesBegun() - before, 20);
    other.transform().SetPosition({0, 0, 300});
    Seconds(0.2f);
    // Raised when the contact ends. It is not lowered again here, so the second contact below
    // starts no moves of its own.
    EXPECT_EQ(wanderer.flag, 1);
    other.transform().SetPosition(wanderer.object().transform().position());
    const int after = wanderer.movesBegun();
    Seconds(0.5f);
    EXPECT_LE(wanderer.movesBegun() - after, 1) << "only its own wander, no rubbing moves";
}

TEST_F(MovementVariantsTest, TheRotorTurnsSixtyTimesItsSpeedEverySecond) {
    lf::SceneObject& copter = engine.CreateObject("copter");
    lf::SceneObject& fan = engine.CreateObject("fan", &copter.transform());
    auto& rotor = copter.Add<Helicopter>();
    rotor.mainFan = fan.transform();
    rotor.speed = 1;  // 60 degrees a second
    Seconds(1);
    // Half a degree allows for rounding built up over sixty small turns.
    EXPECT_NEAR(fan.transform().localEulerAngles().y, 60, 0.5f);
}

}  // namespace

namespace {

TEST(RotorSoundTest, TheChopIsLoudestBesideThePickupAndSilentWhenParkedOrFarOff) {
    struct Case {
        float z, volume;
    };
    for (Case c : {Case{210, 0.4f}, Case{130, 0.1f}, Case{50, 0}, Case{-40, 0}, Case{250, 0}})
        EXPECT_NEAR(RotorSound::VolumeAt(c.z, 0.4f), c.volume, 1e-5f) << c.z;
}

}  // namespace
