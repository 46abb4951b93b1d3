#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace lf {
class Tweener;
}

// Drives an engaged enemy: eased moves between random spots of the band behind the
// player, a swerve away from another enemy it touches, and, when it touches the
// player's vehicle, a ram (damage, a burst, a crunch) and a fall-back. On the object
// tagged "player" it only drifts sideways.
class MoveOpponent : public lf::Behaviour {
public:
    float minX = -6.6f;
    float maxX = 6.6f;
    float minZ = 195;
    float maxZ = 208;
    float minZVar = -15;
    float maxZVar = 15;
    int firstTime = 0;
    int collideFlag = 0;
    int plrCollidedFlag = 0;

    // A wander move; also what every finished move calls next.
    void moveRandomly();
    // A swerve away from a touched object; dirX and dirZ are -1 or +1.
    void moveRandomly(int dirX, int dirZ);
    // Backs off after ramming the player.
    void moveRandomlyBack(int dirX, int dirZ);
    // Stops the running move and detaches this behaviour; the car stays where it is.
    void removeMe();

    // Where the last move was headed, and how many moves have begun; for the run dump.
    glm::vec3 moveTarget() const { return moveTarget_; }
    int movesBegun() const { return movesBegun_; }

protected:
    void StartStep() override;
    void FrameStep() override;
    void OnRemoved() override;
    void OnOverlapBegin(lf::Collider& other) override;
    void OnOverlapStay(lf::Collider& other) override;
    void OnOverlapEnd(lf::Collider& other) override;

private:
    lf::Tweener& Tweens() const;
    // Uniform in the closed range between a and b, whichever is larger.
    float Between(float a, float b) const;
    float ClampZ(float z) const;
    bool IsPlayer() const;
    // +1 when this car is at or past the other one along the axis, else -1.
    static int Away(float own, float other) { return own >= other ? 1 : -1; }
    void Ram(lf::Collider& player);
    void BeginMove(glm::vec3 target, float duration);

    glm::vec3 moveTarget_{0};
    int movesBegun_ = 0;
};
