/*
 * Exercises the enemy car's movement and contacts: where its random moves may land, how they
 * chain, stop and resume, and what touching the player or another enemy does. Enemy builds a car
 * and steps one frame, so its first move has already begun when a test receives it. Tests then
 * read moveTarget and movesBegun, or count the tweens running on the car. Setting the player
 * status to paused holds cars still while contacts go on being handled, which keeps a contact
 * going for as long as a test wants.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/SoundBank.h"
#include "opponents/MoveOpponent.h"
#include "opponents/Opponent.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/settings/Settings.h"
#include "platform/tween/Tweener.h"
#include "play/PlayerHealth.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"

namespace {

using PS = Monitor::PlayerStatus;

// An engaged enemy near the player's pickup, with the hub's dash effect counted.
class MoveOpponentTest : public ::testing::Test {
protected:
    // The order matters. Static state left by earlier tests is cleared first, then the hub gets
    // its frame, and only then is gameStatus set to 1, since the hub's start would reset it.
    MoveOpponentTest() {
        GameStatics::ResetAll();
        lf::SceneObject& hubObject = engine.CreateObject("hub");
        hub = &hubObject.Add<Monitor>();
        // An empty template is enough, because Bursts recognises the effect by its object name.
        hub->dashEffect = lf::Template("Burst", [](lf::SceneObject&) {});
        hub->dashSound = SoundBank::Crunch();
        engine.Step();  // the hub starts (and resets the statuses)
        Monitor::gameStatus = 1;
        player = &Car("player", "player", {0, 0, 210}, false);
        health = &player->Add<PlayerHealth>();
        health->fullHealth = 100;
    }
    // The statics outlive the engine, so they are cleared again for whichever test runs next.
    ~MoveOpponentTest() override { GameStatics::ResetAll(); }

    lf::SceneObject& Car(const char* name, const char* tag, glm::vec3 at, bool trigger = true) {
        lf::SceneObject& o = engine.CreateObject(name);
        o.tag = tag;
        o.transform().SetPosition(at);
        auto& box = o.Add<lf::BoxCollider>();
        box.isTrigger = trigger;
        box.center = {0, 0.7f, 0};
        box.size = {1.9f, 1.5f, 4.3f};
        return o;
    }
    MoveOpponent& Enemy(glm::vec3 at, float damage = 7) {
        lf::SceneObject& o = Car("enemy", "enemy", at);
        o.Add<Opponent>().giveDamage = damage;
        o.Add<lf::SoundSource>();
        auto& move = o.Add<MoveOpponent>();
        // The other components are added before this frame, so MoveOpponent can find them when it
        // starts.
        engine.Step();  // starts: the first move begins
        return move;
    }
    int Bursts() const {
        int n = 0;
        // Bursts already marked for destruction are left out, so the count covers only live ones.
        for (lf::SceneObject* o : engine.RootObjects())
            n += o->name == "Burst" && !o->destroyPending();
        return n;
    }

    lf::Engine engine;
    Monitor* hub = nullptr;
    lf::SceneObject* player = nullptr;
    PlayerHealth* health = nullptr;
};

TEST_F(MoveOpponentTest, EveryMoveLandsWhereItsRulesSay) {
    // Far from the player, so nothing is touched.
    player->transform().SetPosition({0, 0, 400});
    // The ranges include both ends, and equal ends, such as 195 and 195, demand an exact landing.
    // dirX and dirZ matter only in the swerve and fall-back rows.
    struct Case {
        const char* move;
        glm::vec3 from;
        int dirX, dirZ;
        float xLo, xHi, zLo, zHi;
    };
    for (Case c : {
             Case{
                 "first wander from the hand-over point", {0, 0, 160}, 0, 0, -6.6f, 6.6f, 195, 195},
             Case{
                 "first wander from deep in the band", {0, 0, 200}, 0, 0, -6.6f, 6.6f, 207.5f, 208},
             Case{"later wander", {0, 0, 200}, 0, 0, -6.6f, 6.6f, 195, 208},
             Case{"swerve left and up", {2, 0, 200}, -1, 1, -6.6f, 2, 200, 208},
             Case{"swerve right and down", {2, 0, 200}, 1, -1, 2, 6.6f, 195, 200},
             Case{"fall back to the left", {2, 0, 205}, -1, 1, -7.6f, 2, 195, 195},
             Case{"fall back to the right", {2, 0, 205}, 1, -1, 3, 6.6f, 195, 195},
         }) {
        // Targets are drawn at random, so each rule is tried thirty times with a fresh car.
        for (int draw = 0; draw < 30; ++draw) {
            MoveOpponent& m = Enemy(c.from);
            std::string move = c.move;
            // The start of the row's name selects the call, so renaming a row can change what it
            // tests. The "first wander" rows match none of these and check the move that Enemy
            // itself set off.
            if (move.starts_with("later")) m.moveRandomly();
            if (move.starts_with("swerve")) m.moveRandomly(c.dirX, c.dirZ);
            if (move.starts_with("fall")) m.moveRandomlyBack(c.dirX, c.dirZ);
            glm::vec3 t = m.moveTarget();
            EXPECT_GE(t.x, c.xLo - 1e-4f) << c.move;
            EXPECT_LE(t.x, c.xHi + 1e-4f) << c.move;
            EXPECT_GE(t.z, c.zLo - 1e-4f) << c.move;
            EXPECT_LE(t.z, c.zHi + 1e-4f) << c.move;
            EXPECT_EQ(engine.Get<lf::Tweener>().Count(m.object()), 1) << "one move at a time";
            // The car is removed, and a frame stepped to complete it, so that the next one does
            // not start in contact with it.
            engine.Destroy(m.object());
            engine.Step();
        }
    }
}

TEST_F(MoveOpponentTest, MovesEaseAlongAndChainTheNextOne) {
    player->transform().SetPosition({0, 0, 400});
    MoveOpponent& m = Enemy({0, 0, 160});
    glm::vec3 target = m.moveTarget();
    int moves = m.movesBegun();
    // easeInOutSine: a slow start, so the first frames cover little of the way.
    engine.StepFrames(3);
    float early = m.transform().position().z - 160;
    EXPECT_GT(early, 0);
    // The target is z 195, so one percent of the 35 units is 0.35.
    EXPECT_LT(early, (target.z - 160) * 0.01f);
    // A fall-back runs at 7.5 units a second: 10 units take 80 frames.
    m.transform().SetPosition({0, 0, 205});
    m.moveRandomlyBack(1, 1);
    glm::vec3 back = m.moveTarget();
    float seconds = glm::distance(glm::vec3(0, 0, 205), back) / 7.5f;
    // The extra 0.05 s is three frames, enough for the finished move to begin the next one.
    engine.StepSeconds(seconds + 0.05);
    // The fall-back accounts for one new move; anything above that was chained by the car itself.
    EXPECT_GT(m.movesBegun(), moves + 1) << "the finished fall-back chained a wander";
    EXPECT_GE(m.transform().position().z, 195 - 1e-3f);
}

TEST_F(MoveOpponentTest, ThePlayerTagDriftsSidewaysOnly) {
    // The player stands at z 210, beyond the band's upper end of 208, which is what makes the
    // wander and the swerve differ.
    auto& drift = player->Add<MoveOpponent>();
    engine.Step();
    EXPECT_EQ(drift.moveTarget().z, 210) << "a wander keeps the player's z";
    drift.moveRandomly(1, 1);
    EXPECT_EQ(drift.moveTarget().z, 208) << "a swerve clamps it into the band";
}

TEST_F(MoveOpponentTest, PausingStopsInPlaceAndResumingStartsAFreshMove) {
    player->transform().SetPosition({0, 0, 400});
    MoveOpponent& m = Enemy({0, 0, 160});
    engine.StepFrames(30);
    int moves = m.movesBegun();
    for (PS status : {PS::paused, PS::win, PS::zeroAmmo, PS::deActived}) {
        Monitor::playerStatus = status;
        engine.Step();
        // Taken after one frame, because the car notices the new status only when it is updated.
        glm::vec3 stopped = m.transform().position();
        engine.StepFrames(20);
        EXPECT_EQ(m.transform().position(), stopped) << static_cast<int>(status);
        EXPECT_EQ(engine.Get<lf::Tweener>().Count(m.object()), 0);
        Monitor::playerStatus = PS::actived;
        engine.Step();
        // Exactly one more, so the stopped frames began no moves and resuming did not begin two.
        EXPECT_EQ(m.movesBegun(), moves + 1) << "a new wander, not the old move";
        moves = m.movesBegun();
    }
    // While the gun reloads a stopped car is left alone.
    Monitor::playerStatus = PS::paused;
    engine.Step();
    Monitor::playerStatus = PS::gunLoading;
    engine.StepFrames(10);
    EXPECT_EQ(engine.Get<lf::Tweener>().Count(m.object()), 0);
}

TEST_F(MoveOpponentTest, ARamHurtsOncePerContactAndFallsBack) {
    // Held still by the pause, so the contact lasts as long as the test wants.
    MoveOpponent& m = Enemy({0.5f, 0, 206.5f});
    Monitor::playerStatus = PS::paused;
    engine.StepFrames(3);
    EXPECT_TRUE(m.Find<lf::SoundSource>()->isPlaying()) << "the crunch";
    engine.StepFrames(30);
    // 100 - 7 = 93 after more than thirty frames of contact; damage on each frame would have
    // emptied the health long before.
    EXPECT_FLOAT_EQ(health->currentHealth, 93);
    EXPECT_FLOAT_EQ(health->healthFraction, 0.93f);
    EXPECT_EQ(m.plrCollidedFlag, 1);
    EXPECT_EQ(Bursts(), 1);
    EXPECT_EQ(m.moveTarget().z, 195) << "the ram's fall-back";
    // The car is to the right of the player, at 0.5 against 0, so it falls back further right: 0.5
    // + 1 = 1.5 at the least.
    EXPECT_GE(m.moveTarget().x, 1.5f) << "away from the player, at least a unit";

    m.transform().SetPosition({0.5f, 0, 150});
    engine.StepFrames(3);
    EXPECT_EQ(m.plrCollidedFlag, 0) << "leaving ends the contact";
    m.transform().SetPosition({0.5f, 0, 206.5f});
    // The flag was cleared by leaving, so the return counts as a new contact: 93 - 7 = 86.
    engine.StepFrames(10);
    EXPECT_FLOAT_EQ(health->currentHealth, 86) << "a new contact hurts again";
}

TEST_F(MoveOpponentTest, TwoEnemiesSwerveOncePerContact) {
    MoveOpponent& m = Enemy({0, 0, 200});
    Monitor::playerStatus = PS::paused;
    int moves = m.movesBegun();
    // One unit off on both axes puts it well inside the first car's box, to its right and ahead,
    // so the swerve must go left and down. The player, 10 units away, is out of touch.
    Car("other", "enemy", {1, 0, 201});
    engine.StepFrames(30);
    // Entering swerves, the first stay swerves and raises the flag; later stays do not.
    EXPECT_EQ(m.movesBegun(), moves + 2);
    EXPECT_EQ(m.collideFlag, 1);
    EXPECT_LE(m.moveTarget().x, 0 + 1e-4f) << "away from the other car";
    EXPECT_LE(m.moveTarget().z, 200 + 1e-4f);
    EXPECT_FLOAT_EQ(health->currentHealth, 100);
}

TEST_F(MoveOpponentTest, OutsidePlayContactsDoNothingButLeavingClearsTheFlags) {
    MoveOpponent& m = Enemy({0.5f, 0, 206.5f});
    Monitor::playerStatus = PS::paused;
    Monitor::gameStatus = -1;
    int moves = m.movesBegun();
    lf::SceneObject& other = Car("other", "enemy", {1, 0, 207});
    engine.StepFrames(20);
    EXPECT_EQ(m.movesBegun(), moves);
    EXPECT_FLOAT_EQ(health->currentHealth, 100);
    // Raised by hand, because contacts outside play do not raise them; this leaves only the exit
    // to clear them.
    m.collideFlag = 1;
    m.plrCollidedFlag = 1;
    other.transform().SetPosition({0, 0, 400});
    m.transform().SetPosition({0, 0, 150});
    engine.StepFrames(3);
    EXPECT_EQ(m.collideFlag, 0);
    EXPECT_EQ(m.plrCollidedFlag, 0);
}

TEST_F(MoveOpponentTest, RemoveMeStopsTheCarWhereItIs) {
    player->transform().SetPosition({0, 0, 400});
    MoveOpponent& m = Enemy({0, 0, 160});
    engine.StepFrames(60);
    // The car is held by reference before the call, because removeMe takes the component off the
    // object and m must not be used after it.
    lf::SceneObject& car = m.object();
    m.removeMe();
    glm::vec3 at = car.transform().position();
    engine.StepFrames(30);
    EXPECT_EQ(car.transform().position(), at);
    EXPECT_EQ(car.Find<MoveOpponent>(), nullptr);
    EXPECT_EQ(engine.Get<lf::Tweener>().Count(car), 0);
}

TEST_F(MoveOpponentTest, ScoreIsMultipliedByTheStoredGunOnce) {
    struct Case {
        int gun;  // 0: no stored gun
        int score;
    };
    // The cases share one engine and its settings, so the row without a stored gun has to come
    // first. No gun gives 0, gun 3 gives 12 * 3 = 36.
    for (Case c : {Case{0, 0}, Case{1, 12}, Case{3, 36}}) {
        if (c.gun)
            engine.Get<lf::Settings>().SetInt("selectedGun", c.gun);  // the first case stores none
        lf::SceneObject& o = engine.CreateObject("stats");
        auto& stats = o.Add<Opponent>();
        stats.score = 12;
        stats.fullHealth = 80;
        // Several frames prove that the multiplication happens once; with gun 3 a second one would
        // already give 108.
        engine.StepFrames(3);
        EXPECT_EQ(stats.score, c.score) << c.gun;
        stats.setFullHealth();
        EXPECT_EQ(stats.currHealth, 80);
        EXPECT_EQ(stats.actualHealth, 80);
    }
}

}  // namespace
