/*
 * Turns a change in an enemy's health into cash, and the last loss into a wreck thrown off the
 * road. Each FrameStep compares the two health fields of the Opponent; a death goes through
 * EnemyDead to rollRight or rollLeft, then activate and Arc, which work out a parabola. While
 * rollFlag is set, FlightStep moves the car along that curve, until Park clears the flag and puts
 * the car away.
 */
#include "opponents/RollOn.h"

#include <cmath>
#include <string>

#include "opponents/EnemyCollision.h"
#include "opponents/EngagedMovement.h"
#include "opponents/Opponent.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "state/GameStatics.h"
#include "state/LevelState.h"
#include "state/Monitor.h"
#include "state/PlayerDamage.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"

namespace {
// Has to stay at 245 or beyond, where RotorSound::VolumeAt counts a vehicle as parked and silent.
constexpr float kParkZ = 250;

}  // namespace

void RollOn::StartStep() {
    rollFlag = false;
    speedX = 0.3f;
    speedY = 0.3f;
    if (shadow) {
        glm::vec3 at = transform().position();
        // With the car at the origin, the world position of a shadow that moves with it reads as
        // its offset from the car, which Park adds back later.
        transform().SetPosition({0, 0, 0});
        shadowOrgPosition = shadow->position();
        shadowOrgScale = shadow->localScale();
        transform().SetPosition(at);
    }
    isInAir = 0;
    bounceCount = 0;
    if (auto* sound = Find<lf::SoundSource>())
        sound->SetVolume(engine().Get<lf::Settings>().GetInt(StoredKeys::option4) == 2 ? 0 : 1);
    opp = Find<Opponent>();
    if (opp) opp->currHealth = opp->fullHealth;
    prevPosition = transform().position();
}

void RollOn::FrameStep() {
    if (!opp) return;
    // actualHealth is the health already paid for, so several hits between two frames pay once.
    if (opp->actualHealth != opp->currHealth) {
        opp->actualHealth = opp->currHealth;
        int gun = engine().Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 0);
        // A score of 20 with gun 2 gives a top of 30; gun 0 leaves top equal to the score, and the
        // draw is skipped.
        int top = Saturating::Add(opp->score, Saturating::Mul(5, gun));
        int r = top > opp->score ? engine().random().Range(opp->score, top) : opp->score;
        if (LevelState* level = LevelState::inPlay.Get())
            level->ScoreLabel(Saturating::Count(opp->score, r), {0, 0, 0});
    }
    // EnemyDead refills the health at once, so isDead, not the health, keeps the death from
    // running twice.
    if (opp->currHealth <= 0 && isDead == 0) {
        isDead = 1;
        EnemyDead();
    }
    if (rollFlag) FlightStep();
}

void RollOn::EnemyDead() {
    // Sets both health fields together, so the refill doesn't look like another hit to FrameStep.
    opp->setFullHealth();
    if (LevelState* level = LevelState::inPlay.Get()) level->CountKill();
    if (shadow) shadow->object().SetActiveFlag(false);
    EngagedMovement::Disengage(object());
    // A wreck no longer drives up its lane.
    if (auto* look = Find<EnemyCollision>()) look->enmActiveFlag = 0;
    glm::vec3 p = transform().position();
    // A car dead in line with the player still goes off the road (to the left), or it
    // would sit there for the rest of the level at full health, its slot never freed.
    lf::Transform* player = Monitor::transformOfPlayer.Get();
    // The car flies away from the player: with the player at x 1 and the car at x 3, it rolls
    // right.
    if (player && player->position().x < p.x)
        rollRight();
    else
        rollLeft();
    if (explosion) {
        glm::vec3 at{p.x, p.y + 0.25f, p.z};
        LevelState* level = LevelState::inPlay.Get();
        exp = (level ? level->SpawnCarEffect(explosion, at) : Spawn(explosion, at)).transform();
    }
    if (PlayerDamage* health = PlayerDamage::inPlay.Get()) health->Shake({0.85f, 0.85f, 0.85f});
}

void RollOn::rollRight() {
    speedX = 0.2f;
    activate();
}

void RollOn::rollLeft() {
    speedX = -0.2f;
    activate();
}

// Needs speedX set beforehand, as Arc takes the direction and reach of the throw from it.
void RollOn::activate() {
    glm::vec3 p = transform().position();
    if (blastEffect) {
        glm::vec3 at{p.x, p.y + 0.1f, p.z};
        LevelState* level = LevelState::inPlay.Get();
        lf::SceneObject& effect =
            level ? level->SpawnCarEffect(blastEffect, at) : Spawn(blastEffect, at);
        // It stays where the roll began, travelling back with the road.
        if (road2) effect.transform().SetParent(road2.Get());
        if (road1) effect.transform().SetParent(road1.Get());
    }
    speedY = 0.1f;
    Arc(p);
    rollFlag = true;
}

// Start, peak and landing are 25 speed steps apart in x. From (2, 0) with speeds 0.2 and 0.1, the
// peak is (7, 2.5) and the landing (12, 0), which gives A = -0.1, B = 1.4 and C = -2.4.
void RollOn::Arc(glm::vec3 from) {
    x1 = from.x;
    y1 = from.y;
    x2 = from.x + 25 * speedX;
    y2 = from.y + 25 * speedY;
    x3 = from.x + 50 * speedX;
    y3 = from.y;
    isInAir = 0;
    xOfArrow = x1;
    // The parabola through the three points, by Cramer's rule.
    float det = x1 * x1 * (x2 - x3) - x1 * (x2 * x2 - x3 * x3) + x2 * x2 * x3 - x2 * x3 * x3;
    // Without sideways speed the three points share one x and no parabola exists; a flat line at
    // the starting height avoids dividing by zero.
    if (det == 0) {
        A = B = 0;
        C = from.y;
        return;
    }
    A = (y1 * (x2 - x3) - x1 * (y2 - y3) + (y2 * x3 - x2 * y3)) / det;
    B = (x1 * x1 * (y2 - y3) - y1 * (x2 * x2 - x3 * x3) + (x2 * x2 * y3 - y2 * x3 * x3)) / det;
    C = (x1 * x1 * (x2 * y3 - y2 * x3) - x1 * (x2 * x2 * y3 - y2 * x3 * x3) +
         y1 * (x2 * x2 * x3 - x2 * x3 * x3)) /
        det;
}

// 1 at landing height and smaller above it, about 0.64 at 2.5 units up; below that height it grows
// past 1.
float RollOn::ShadowScale(float y) const {
    return 1 - (y - landingHeight) / 7;
}

void RollOn::FlightStep() {
    EngagedMovement::Disengage(object());
    glm::vec3 p = transform().position();
    // speedX is a step per sixtieth of a second, so 0.2 covers 12 units a second at any frame
    // rate. The height follows from x alone, which keeps the arc's shape the same too.
    xOfArrow = p.x + speedX * (engine().time().frameTime() * 60);
    yOfArrow = A * xOfArrow * xOfArrow + B * xOfArrow + C;
    transform().SetPosition({xOfArrow, yOfArrow, p.z - LevelState::currSpeed});
    p = transform().position();
    float s = ShadowScale(yOfArrow);
    if (shadow) {
        shadow->SetPosition({p.x, landingHeight + shadowOrgPosition.y, p.z});
        shadow->SetLocalScale(shadowOrgScale * s);
    }
    if (body) {
        glm::quat q = transform().rotation();
        body->Rotate({q.x, q.y, q.z - 35 * (p.x - prevPosition.x)});
    }
    // A landing counts only after the car has been above landingHeight, so a throw that starts at
    // or below it isn't over in its first frame.
    if (p.y > landingHeight && isInAir == 0) isInAir = 1;
    if (p.y < landingHeight && isInAir == 1) {
        isInAir = 0;
        bounceCount += 1;
        engine().time().SetTimeScale(1);
        speedX *= 0.8f;
        speedY *= 0.75f;
        if (std::abs(speedX) > 0.09f && blast)
            if (auto* sound = Find<lf::SoundSource>()) sound->PlayOnce(blast);
        Arc(p);
    }
    // The first landing ends the flight. The scale test catches a car that sinks without ever
    // having risen: 1.5 is passed once it is more than 3.5 units below landingHeight.
    if (s > 1.5f || bounceCount > 0) Park();
    prevPosition = transform().position();
}

void RollOn::Park() {
    rollFlag = false;
    glm::vec3 p = transform().position();
    transform().SetPosition({p.x, p.y, kParkZ});
    if (body) body->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (shadow) {
        shadow->SetLocalScale(shadowOrgScale);
        // Uses the car's new position, so it must come after the move to kParkZ.
        shadow->SetPosition(transform().position() + shadowOrgPosition);
        // Back on for the car's next life.
        shadow->object().SetActiveFlag(true);
    }
    // A count left above 0 would make FlightStep park the next throw in its first frame.
    bounceCount = 0;
}

namespace {
[[maybe_unused]] const bool kRollOnListed = GameStatics::Register(
    SharedFields("RollOn").Add(SHARED(RollOn, road1)).Add(SHARED(RollOn, road2)));
}  // namespace
