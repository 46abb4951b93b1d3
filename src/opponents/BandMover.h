#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/tween/Easing.h"

namespace lf {
class Tweener;
}

// What the enemy movement variants share: the band behind the player they wander in, the
// band's z clamp, the "away from the other" rule and eased world moves.
class BandMover : public lf::Behaviour {
public:
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    float minZVar = 0;
    float maxZVar = 0;

    // A wander move; what every finished move calls next unless it says otherwise.
    virtual void moveRandomly() = 0;

    // Where the last move was headed, and how many moves have begun; for tests and dumps.
    glm::vec3 moveTarget() const { return moveTarget_; }
    int movesBegun() const { return movesBegun_; }

protected:
    void SetBand(float x0, float x1, float z0, float z1, float var0, float var1);
    void OnRemoved() override;

    lf::Tweener& Tweens() const;
    void StopMoves();
    // Uniform in the closed range between a and b, whichever is larger.
    float Between(float a, float b) const;
    // A whole number from `low` to `high`, both included.
    int WholeBetween(int low, int high) const;
    float ClampZ(float z) const { return glm::max(minZ, glm::min(z, maxZ)); }
    // +1 when this object is at or past the other one along the axis, else -1.
    static int Away(float own, float other) { return own >= other ? 1 : -1; }
    // A swerve's target away from a touched object (dirX, dirZ are -1 or +1; 0 leaves the
    // axis free), for a car that is not the player's.
    glm::vec3 SwerveTarget(int dirX, int dirZ) const;
    // The first wander of an engaged car: up the road, into the band.
    glm::vec3 FirstWanderTarget() const;
    // A slow wander (1 to 2.3 a second) to a random spot of the band; the first one
    // (`firstTime` 0, then 1) heads up the road.
    void SlowWander(int& firstTime);
    // Moves to `target` over `duration` seconds; `done` runs when it lands (moveRandomly()
    // unless given).
    void BeginMove(glm::vec3 target, float duration, lf::Ease ease = lf::Ease::easeInOutSine,
                   std::function<void()> done = {});

private:
    glm::vec3 moveTarget_{0};
    int movesBegun_ = 0;
};
