#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace lf {

class BodyProxy;
class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, spread over the next fixed step
    Acceleration,    // metres per second squared over the next fixed step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes a body may not move along or turn about, in world space; combine with |.
struct PhysicsBodyConstraints {
    static constexpr std::uint32_t None = 0;
    static constexpr std::uint32_t FreezePositionX = 1u << 0;
    static constexpr std::uint32_t FreezePositionY = 1u << 1;
    static constexpr std::uint32_t FreezePositionZ = 1u << 2;
    static constexpr std::uint32_t FreezeRotationX = 1u << 3;
    static constexpr std::uint32_t FreezeRotationY = 1u << 4;
    static constexpr std::uint32_t FreezeRotationZ = 1u << 5;
    static constexpr std::uint32_t FreezePosition =
        FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr std::uint32_t FreezeRotation =
        FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr std::uint32_t FreezeAll = FreezePosition | FreezeRotation;
};

// Puts its object under the physics simulation. The solid colliders on the same object are
// its shape. A dynamic body moves its Transform after every fixed step; moving the Transform
// yourself teleports it. A kinematic body follows its Transform and pushes dynamic ones.
class PhysicsBody : public Component {
public:
    ~PhysicsBody() override;

    // The settings below are read at every fixed step.
    float mass = 1;
    float drag = 0;             // per second; 0 keeps the speed
    float angularDrag = 0.05f;  // per second
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    std::uint32_t constraints = PhysicsBodyConstraints::None;

    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 v);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 w);

    // The point the body turns about, in the object's local space. Unless set, the
    // volume-weighted middle of its solid colliders.
    glm::vec3 centerOfMass() const;
    void SetCenterOfMass(glm::vec3 local);
    void ResetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;

    // Kinematic bodies, and bodies out of the world (disabled or inactive), ignore forces.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // A turning push about each world axis (newton metres for ForceMode::Force).
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // A push at a world point: the force, and the turn it gives about the centre of mass.
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    // How fast the body's material at a world point moves, turning included.
    glm::vec3 GetPointVelocity(glm::vec3 worldPoint) const;
    // Moves the body and its object to a new pose at once.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);
    // At rest, as a new body is: no motion and no force waiting.
    void ResetMotion();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRemoved() override;

private:
    friend class BodyProxy;
    friend class PhysicsWorld;
    friend class WheelCollider;

    void Leave();
    // The centre of mass the world simulates, where the transform is now; needs no sync.
    glm::vec3 SimulatedCenterOfMass() const;

    PhysicsWorld* world_ = nullptr;
    BodyProxy* proxy_ = nullptr;
    // While switched off, the world keeps the body's Bullet side for when it comes back.
    PhysicsWorld* parkedIn_ = nullptr;
    // Kept here while the body is out of the world, and for forces waiting for the next step.
    glm::vec3 velocity_{0};
    glm::vec3 angularVelocity_{0};
    glm::vec3 pendingForce_{0};
    glm::vec3 pendingAcceleration_{0};
    glm::vec3 pendingTorque_{0};
    glm::vec3 pendingAngularAcceleration_{0};
    glm::vec3 centerOfMass_{0};
    bool customCenterOfMass_ = false;
};

}  // namespace lf
