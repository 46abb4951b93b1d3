#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/SuspensionSpring.h"
#include "platform/physics/TyreGrip.h"
#include "platform/physics/WheelContact.h"

namespace lf {

class Collider;
class PhysicsWorld;
class PhysicsBody;

// A wheel for a vehicle: a ray cast down from the wheel's centre stands for the tyre, and the
// forces it makes push the PhysicsBody of the nearest parent (the car). Put it on a child object
// of the car; the wheel's up and forward axes are that object's. The wheel hangs between
// `center` (fully compressed) and `suspensionDistance` below it (fully extended).
//
// Each fixed step, before the simulation: the ray looks for ground within the suspension's
// reach (ignoring triggers, the car's own colliders and layers the wheel's layer ignores);
// on ground the suspension pushes the car along the wheel's up axis, and the tyre pushes it
// along the ground by the motor and brake torques and grips against sliding sideways.
//
// The spring carries the wheel's share of the car's weight by itself, so a car at rest sits
// with its wheels at the spring's target position whatever the stiffness; `spring` and
// `damper` act on the distance from there.
class WheelCollider : public Component {
public:
    ~WheelCollider() override;

    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    SuspensionSpring suspensionSpring;
    float mass = 20;
    // Newton metres per radian per second that slow the wheel's spin in the air.
    float wheelDampingRate = 0.25f;
    // The wheel's centre in its object's local space.
    glm::vec3 center{0};
    // Newton metres; positive drives forward.
    float motorTorque = 0;
    float brakeTorque = 0;
    // Degrees about the wheel's up axis; positive turns right.
    float steerAngle = 0;
    TyreGrip forwardFriction;
    TyreGrip sidewaysFriction;

    // Turns per minute. On the ground, the ground speed along the wheel's rolling direction
    // over its circumference; in the air, the spin the torques give it.
    float rpm() const;
    bool isGrounded() const;
    // False, leaving `hit` as it was, unless the wheel touched ground at the last step and
    // that collider still exists.
    bool GetGroundContact(WheelContact& hit) const;
    // The share of the car's mass this wheel carried at the last step.
    float sprungMass() const { return sprungMass_; }
    // The wheel's centre (fully compressed) in world space, and its up axis.
    glm::vec3 worldCenter() const;
    glm::vec3 up() const;
    // Where a wheel model goes: the hub at the suspension's travel of the last step, turned by
    // the steering and the spin.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    // The car: the enabled PhysicsBody on this object or the nearest parent, if any.
    PhysicsBody* attachedRigidbody() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRemoved() override;

private:
    friend class PhysicsWorld;

    void Leave();
    // The step's first half, for every wheel: finds the car and the ground.
    void Probe(PhysicsWorld& world, std::vector<RayHit>& hits, LayerMask layers);
    // The second half, knowing how many wheels share the car and how many of them touch.
    void Drive(float dt, glm::vec3 gravity, int carWheels, int groundedCarWheels);
    void SpinFree(float dt);
    glm::vec3 steeredForward() const;

    PhysicsWorld* world_ = nullptr;
    // Valid from Probe to the end of the step only.
    PhysicsBody* body_ = nullptr;
    Ref<Collider> ground_;
    WheelContact hit_;
    bool grounded_ = false;
    // From full extension towards full compression, in metres; more than the suspension
    // distance when the tyre is squashed.
    float compression_ = 0;
    float sprungMass_ = 0;
    float angularVelocity_ = 0;  // radians per second about the wheel's axle
    float spinAngle_ = 0;        // degrees, for the pose
};

}  // namespace lf
