/*
 * Keeps a car moving by chaining tweens: each move that lands calls moveRandomly(), which begins
 * the next. Overlaps break into the chain with a swerve or a ram, and the fall-back or swerve they
 * begin leads back into wandering in the same way. The frame step halts the chain when play stops
 * and restarts it when play is active again. collideFlag and plrCollidedFlag limit how often one
 * lasting contact is answered.
 */
#include "opponents/MoveOpponent.h"

#include <algorithm>

#include "opponents/DashBurst.h"
#include "opponents/Opponent.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweener.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/PlayerDamage.h"

namespace {
// Units a second, above the 4.5 to 6.2 that a wander draws, so a car backs off faster than it
// roams.
constexpr float kFallBackSpeed = 7.5f;
}

lf::Tweener& MoveOpponent::Tweens() const {
    return engine().Get<lf::Tweener>();
}

// Callers pass the current x as one bound, and a fall-back can leave the car at -7.6, beyond minX,
// so the bounds are put in order before the draw.
float MoveOpponent::Between(float a, float b) const {
    return engine().random().Range(std::min(a, b), std::max(a, b));
}

float MoveOpponent::ClampZ(float z) const {
    return std::max(minZ, std::min(z, maxZ));
}

bool MoveOpponent::IsPlayer() const {
    return object().HasTag("player");
}

void MoveOpponent::StartStep() {
    firstTime = 0;
    collideFlag = 0;
    moveRandomly();
}

void MoveOpponent::BeginMove(glm::vec3 target, float duration) {
    moveTarget_ = target;
    ++movesBegun_;
    lf::TweenOptions move;
    move.time = duration;
    move.ease = lf::Ease::easeInOutSine;
    // The tweens of this object stop whenever this behaviour goes, so `this` is live
    // whenever the callback runs.
    move.onComplete = [this] { moveRandomly(); };
    Tweens().MoveTo(object(), target, std::move(move));
}

void MoveOpponent::moveRandomly() {
    Tweens().Stop(object());
    glm::vec3 p = transform().position();
    glm::vec3 target(Between(minX, maxX), p.y, p.z);
    if (!IsPlayer()) {
        // An engaged car still below the band, say at z 185, first draws 192.5 to 200, which the
        // clamp below turns into 195 to 200.
        target.z = p.z + Between(minZVar, maxZVar);
        if (firstTime == 0) {
            // The first move always heads up the road, into the band.
            target = {Between(minX, maxX), p.y, p.z + Between(0.5f * maxZVar, maxZVar)};
            firstTime = 1;
        }
        target.z = ClampZ(target.z);
    }
    // The draw is a speed, not a time: 10 units at 5 a second take 2 seconds, so long and short
    // moves look alike in pace.
    BeginMove(target, glm::distance(p, target) / Between(4.5f, 6.2f));
}

void MoveOpponent::moveRandomly(int dirX, int dirZ) {
    glm::vec3 p = transform().position();
    float x = Between(minX, maxX);
    float z = p.z + Between(minZVar, maxZVar);
    // The current x becomes one end of the range, so the car cannot cross to the side of the one
    // it touched: at x 2 with dirX 1 it draws from 2 to 6.6.
    if (dirX == -1) x = Between(minX, p.x);
    if (dirX == 1) x = Between(p.x, maxX);
    if (IsPlayer()) {
        if (dirZ == -1 || dirZ == 1) z = p.z;
    } else {
        if (dirZ == 1) z = p.z + Between(0, maxZVar);
        if (dirZ == -1) z = p.z + Between(minZVar, 0);
    }
    // The clamp wins over the direction: a car at z 206 pushed up the road may draw 221 but goes
    // no further than 208.
    glm::vec3 target(x, p.y, ClampZ(z));
    float duration = glm::distance(p, target) / Between(4.5f, 6.2f);
    Tweens().Stop(object());
    BeginMove(target, duration);
}

void MoveOpponent::moveRandomlyBack(int dirX, int /*dirZ*/) {
    glm::vec3 p = transform().position();
    float x = Between(minX, maxX);
    // One unit past the band on the near side, at least one unit off on the far side.
    if (dirX == -1) x = Between(minX - 1, p.x);
    if (dirX == 1) x = Between(p.x + 1, maxX);
    // The default band is 13 deep, so 20 back from anywhere inside it lies below minZ and the car
    // ends on the near edge: 205 gives 185, clamped to 195.
    glm::vec3 target(x, p.y, ClampZ(p.z - 20));
    float duration = glm::distance(p, target) / kFallBackSpeed;
    Tweens().Stop(object());
    BeginMove(target, duration);
}

void MoveOpponent::removeMe() {
    Tweens().Stop(object());
    engine().Destroy(*this);
}

void MoveOpponent::OnRemoved() {
    Tweens().Stop(object());
}

void MoveOpponent::FrameStep() {
    using PS = Monitor::PlayerStatus;
    bool moving = Tweens().Count(object()) > 0;
    switch (Monitor::playerStatus) {
        case PS::deActived:
        case PS::paused:
        case PS::win:
        case PS::zeroAmmo:
            // Stopped where it stands; play resumes with a fresh move, not this one.
            if (moving) Tweens().Stop(object());
            break;
        case PS::actived:
            // A halt also ends the chain of landing callbacks, so a car found with no tween must
            // be given a new wander here.
            if (!moving) moveRandomly();
            break;
        default:
            break;
    }
}

void MoveOpponent::OnOverlapBegin(lf::Collider& other) {
    // Only the other object's tag is tested, so this swerve also serves the object tagged
    // "player".
    if (Monitor::gameStatus != GameStatus::running || !other.object().HasTag("enemy")) return;
    glm::vec3 own = transform().position(), theirs = other.transform().position();
    moveRandomly(Away(own.x, theirs.x), Away(own.z, theirs.z));
}

void MoveOpponent::OnOverlapStay(lf::Collider& other) {
    if (Monitor::gameStatus != GameStatus::running || !object().HasTag("enemy")) return;
    glm::vec3 own = transform().position(), theirs = other.transform().position();
    // A contact that began while the game was not running got no swerve from OnOverlapBegin and
    // gets it here, once, until an overlap ends.
    if (other.object().HasTag("enemy") && collideFlag == 0) {
        moveRandomly(Away(own.x, theirs.x), Away(own.z, theirs.z));
        collideFlag = 1;
    }
    if (other.object().HasTag("player") && plrCollidedFlag == 0) Ram(other);
}

void MoveOpponent::Ram(lf::Collider& player) {
    // Set before anything else, so the stays that follow in the same contact do not take health
    // again; OnOverlapEnd arms it for the next ram.
    plrCollidedFlag = 1;
    glm::vec3 own = transform().position(), theirs = player.transform().position();
    int dirX = Away(own.x, theirs.x), dirZ = Away(own.z, theirs.z);
    auto* health = player.object().Find<PlayerDamage>();
    auto* stats = Find<Opponent>();
    // The vehicle owns the routine: a car shot dead (and its movement detached) right after
    // ramming must not cut off the flash or the death sequence it started.
    if (health && stats) health->StartRoutine(health->ReduceHealth(stats->giveDamage));
    SpawnDashBurst(*this);
    Monitor* hub = Monitor::delegateObject.Get();
    moveRandomlyBack(dirX, dirZ);
    if (auto* sound = Find<lf::SoundSource>(); sound && hub && hub->dashSound)
        sound->PlayOnce(hub->dashSound);
}

void MoveOpponent::OnOverlapEnd(lf::Collider& other) {
    if (!object().HasTag("enemy")) return;
    // The end of any overlap clears this, so a car still touching a second enemy swerves once more
    // on its next stay.
    if (collideFlag == 1) collideFlag = 0;
    if (other.object().HasTag("player") && plrCollidedFlag == 1) plrCollidedFlag = 0;
}
