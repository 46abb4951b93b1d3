/*
 * Moves an object about inside a band by picking random targets and tweening towards them. A
 * target function draws a spot from the limits given to SetBand, and BeginMove starts the tween;
 * when it ends, moveRandomly chooses what follows unless the caller passed its own callback.
 */
#include "opponents/BandMover.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/tween/Tweener.h"

void BandMover::SetBand(float x0, float x1, float z0, float z1, float var0, float var1) {
    minX = x0;
    maxX = x1;
    minZ = z0;
    maxZ = z1;
    minZVar = var0;
    maxZVar = var1;
}

void BandMover::OnRemoved() {
    StopMoves();
}

lf::Tweener& BandMover::Tweens() const {
    return engine().Get<lf::Tweener>();
}

void BandMover::StopMoves() {
    Tweens().Stop(object());
}

// Sorts the ends first, so callers may pass them either way round: from x 5 with maxX 3, the draw
// runs from 3 to 5.
float BandMover::Between(float a, float b) const {
    return engine().random().Range(std::min(a, b), std::max(a, b));
}

int BandMover::WholeBetween(int low, int high) const {
    return engine().random().Range(low, high + 1);
}

// A direction of -1 or 1 limits the draw to that side of the object, and 0 leaves the full range.
// At x 2 in a band from -3 to 3, dirX 1 gives 2 to 3.
glm::vec3 BandMover::SwerveTarget(int dirX, int dirZ) const {
    const glm::vec3 p = transform().position();
    float x = Between(minX, maxX);
    float z = p.z + Between(minZVar, maxZVar);
    if (dirX == -1) x = Between(minX, p.x);
    if (dirX == 1) x = Between(p.x, maxX);
    if (dirZ == 1) z = p.z + Between(0, maxZVar);
    if (dirZ == -1) z = p.z + Between(minZVar, 0);
    return {x, p.y, ClampZ(z)};
}

glm::vec3 BandMover::FirstWanderTarget() const {
    const glm::vec3 p = transform().position();
    return {Between(minX, maxX), p.y, ClampZ(p.z + Between(0.5f * maxZVar, maxZVar))};
}

void BandMover::SlowWander(int& firstTime) {
    StopMoves();
    const glm::vec3 p = transform().position();
    // One draw after the other: the order of a constructor's arguments is the compiler's.
    const float x = Between(minX, maxX);
    glm::vec3 spot(x, p.y, ClampZ(p.z + Between(minZVar, maxZVar)));
    // The first wander replaces the spot with one at least half of maxZVar ahead: 4 to 8 when
    // maxZVar is 8, before clamping.
    if (firstTime == 0) {
        spot = FirstWanderTarget();
        firstTime = 1;
    }
    // Distance over a random speed gives the time: 4.6 units at 2.3 take 2 seconds.
    BeginMove(spot, glm::distance(p, spot) / Between(1, 2.3f));
}

void BandMover::BeginMove(glm::vec3 target, float duration, lf::Ease ease,
                          std::function<void()> done) {
    moveTarget_ = target;
    ++movesBegun_;
    lf::TweenOptions move;
    move.time = duration;
    move.ease = ease;
    // The object's tweens stop whenever this behaviour goes, so `this` is live whenever the
    // callback runs.
    move.onComplete = done ? std::move(done) : std::function<void()>([this] { moveRandomly(); });
    Tweens().MoveTo(object(), target, std::move(move));
}
