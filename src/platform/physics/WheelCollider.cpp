/*
 * Models a wheel as a ray down its suspension plus forces at the contact point, not as a rigid
 * body of its own. In each step the world first calls Probe, which finds the car's body and the
 * ground, and then Drive, which reads what Probe stored. On the ground, Drive turns it into
 * suspension, motor, brake and sideways forces on the car, and pushes back on ground that has a
 * body. In the air the wheel only spins.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyProxy.h"

namespace lf {

namespace {

constexpr float kMinRadius = 1e-3f;
constexpr float kMinInertia = 1e-4f;

float Sign(float x) {
    return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f);
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

}  // namespace

WheelCollider::~WheelCollider() {
    Leave();
}

void WheelCollider::OnEnabled() {
    engine().Get<PhysicsWorld>().Register(*this);
}

void WheelCollider::OnDisabled() {
    Leave();
}

void WheelCollider::OnRemoved() {
    Leave();
}

// May run more than once, on disabling, removal and destruction: the world clears world_ the first
// time, and the rest only resets the contact.
void WheelCollider::Leave() {
    if (world_) world_->Unregister(*this);
    grounded_ = false;
    ground_ = nullptr;
    hit_ = WheelContact{};
}

float WheelCollider::rpm() const {
    // From radians per second: one turn a second, about 6.28, gives 60.
    return angularVelocity_ / glm::two_pi<float>() * 60.0f;
}

bool WheelCollider::isGrounded() const {
    return grounded_ && ground_;
}

bool WheelCollider::GetGroundContact(WheelContact& hit) const {
    if (!isGrounded()) return false;
    hit = hit_;
    hit.collider = ground_.Get();
    return true;
}

glm::vec3 WheelCollider::worldCenter() const {
    return transform().TransformPoint(center);
}

glm::vec3 WheelCollider::up() const {
    return transform().up();
}

glm::vec3 WheelCollider::steeredForward() const {
    glm::quat steer = glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0));
    return transform().rotation() * steer * glm::vec3(0, 0, 1);
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    // Off the ground the strut hangs at full length. With a suspensionDistance of 0.3 and a
    // compression of 0.1, the wheel sits 0.2 below its centre point.
    float travel = isGrounded()
                       ? std::clamp(suspensionDistance - compression_, 0.0f, suspensionDistance)
                       : suspensionDistance;
    position = worldCenter() - up() * travel;
    rotation = transform().rotation() * EulerToQuat({spinAngle_, steerAngle, 0});
}

PhysicsBody* WheelCollider::attachedRigidbody() const {
    PhysicsBody* body = object().FindInParents<PhysicsBody>();
    return body && body->enabled() ? body : nullptr;
}

void WheelCollider::Probe(PhysicsWorld& world, std::vector<RayHit>& hits, LayerMask layers) {
    PhysicsBody* body = attachedRigidbody();
    // Drive goes through the body's proxy, so a body that is not in the world counts as none.
    body_ = body && body->proxy_ ? body : nullptr;
    grounded_ = false;
    ground_ = nullptr;

    Transform* car = body_ ? &body_->transform() : transform().root();
    float reach = std::max(0.0f, suspensionDistance) + std::max(radius, kMinRadius);
    glm::vec3 origin = worldCenter();
    // Needs no sync, as the step has just done one. The hits come unsorted, in a buffer the wheels
    // share, so the nearest is searched for and copied out below.
    world.CollectRayHitsSynced(origin, -up(), reach, layers, false, hits);
    const RayHit* nearest = nullptr;
    for (const RayHit& h : hits) {
        // The ray starts inside the car, whose own colliders must not pass for ground.
        if (h.collider->transform().IsChildOf(*car)) continue;
        if (!nearest || h.distance < nearest->distance) nearest = &h;
    }
    if (!nearest) {
        compression_ = 0;
        return;
    }
    grounded_ = true;
    ground_ = nearest->collider;
    hit_.point = nearest->point;
    hit_.normal = nearest->normal;
    hit_.collider = nearest->collider;
    // How far the ground pushes the wheel up from full extension. With 0.3 of travel and a radius
    // of 0.35 the reach is 0.65, so ground at 0.5 gives 0.15.
    compression_ = reach - nearest->distance;
}

void WheelCollider::Drive(float dt, glm::vec3 gravity, int carWheels, int groundedCarWheels) {
    sprungMass_ = body_ && carWheels > 0 ? body_->mass / static_cast<float>(carWheels) : 0;
    hit_.force = 0;
    hit_.forwardSlip = 0;
    hit_.sidewaysSlip = 0;
    if (!grounded_) {
        SpinFree(dt);
        return;
    }

    glm::vec3 u = up();
    glm::vec3 n = hit_.normal;
    glm::vec3 p = hit_.point;
    glm::vec3 f = steeredForward();
    // Takes out the part along the normal, so that rolling is measured in the plane of the ground.
    f -= n * glm::dot(f, n);
    // A wheel pointing straight into the ground rolls across the axle's line instead.
    if (glm::dot(f, f) < 1e-10f) f = glm::cross(transform().right(), n);
    f = glm::normalize(f);
    glm::vec3 s = glm::cross(n, f);
    hit_.forwardDir = f;
    hit_.sidewaysDir = s;

    glm::vec3 v(0);
    if (body_) v = body_->GetPointVelocity(p);
    PhysicsBody* groundBody = hit_.collider->attachedRigidbody();
    if (groundBody) v -= groundBody->GetPointVelocity(p);
    float r = std::max(radius, kMinRadius);
    float vLong = glm::dot(v, f);
    float vLat = glm::dot(v, s);
    // On the ground the wheel turns at the speed it rolls: 10 m/s on a radius of 0.5 gives 20
    // rad/s.
    angularVelocity_ = vLong / r;
    spinAngle_ = WrapDegrees(spinAngle_ + glm::degrees(angularVelocity_ * dt));
    hit_.sidewaysSlip = vLat;
    // Without a dynamic body there is nothing to push, but spin and sideways slip are already up
    // to date.
    if (!body_ || body_->isKinematic) return;

    float target = std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f) * suspensionDistance;
    // This wheel's share of the car's weight, added so that the strut carries it when resting at
    // its target. At 1200 kg on four wheels under 9.81 that is 2943 N.
    float support = sprungMass_ * std::max(0.0f, -glm::dot(gravity, u));
    float compressionSpeed = -glm::dot(v, u);
    float load = support + suspensionSpring.spring * (compression_ - target) +
                 suspensionSpring.damper * compressionSpeed;
    // The ground can push the wheel but not pull it, so a fast rebound gives no load.
    load = std::max(0.0f, load);
    hit_.force = load;

    // Each tyre cancels at most its share of the slide in one step: the wheels of a car push
    // at once, and shares adding up to more than the whole would make it overshoot and shake.
    glm::vec3 arm = p - body_->SimulatedCenterOfMass();
    float shares = static_cast<float>(std::max(groundedCarWheels, 1));
    float kLong = body_->proxy_->InverseMassAt(arm, f);
    float kLat = body_->proxy_->InverseMassAt(arm, s);

    float drive = motorTorque / r;
    // The force that would bring this wheel's share of the speed to zero in one step. At 2 m/s,
    // with kLong 0.001, four grounded wheels and dt 0.02, it is 25000 N. Capping the brake with it
    // keeps braking from throwing the car into reverse.
    float stopLong = kLong > 0 ? std::abs(vLong) / (kLong * shares * dt) : 0;
    float brake = -Sign(vLong) * std::min(std::max(0.0f, brakeTorque) / r, stopLong);
    float demand = drive + brake;
    float longForce = demand;
    float peak = load * forwardFriction.Evaluate(0);
    if (std::abs(demand) > peak) {
        // The push the tyre cannot pass on spins it up (or locks it) against the ground.
        float slip = (std::abs(demand) - peak) * kLong * dt;
        // Sliding grip replaces peak grip here, but never yields more push than was asked for.
        longForce =
            Sign(demand) * std::min(std::abs(demand), load * forwardFriction.Evaluate(slip));
        hit_.forwardSlip = Sign(demand) * slip;
    }

    float stopLat = kLat > 0 ? vLat / (kLat * shares * dt) : 0;
    float gripLat = load * sidewaysFriction.Evaluate(vLat);
    // Neither Evaluate nor the load is negative, so the bounds are in order. Below the grip limit
    // the slide is cancelled; above it the tyre slips.
    float latForce = -std::clamp(stopLat, -gripLat, gripLat);

    // The load goes along the ground's normal: along a tilted strut it would push a car that
    // leans on its springs across the ground.
    glm::vec3 force = n * load + f * longForce + s * latForce;
    body_->AddForceAtPosition(force, p);
    if (groundBody) groundBody->AddForceAtPosition(-force, p);
}

void WheelCollider::SpinFree(float dt) {
    float r = std::max(radius, kMinRadius);
    // The floor keeps the divisions below finite for a wheel with no mass.
    float inertia = std::max(0.5f * mass * r * r, kMinInertia);  // a solid disc
    // Capped at 1, so damping can at most take away the whole spin and not reverse it.
    float damping = std::min(1.0f, std::max(0.0f, wheelDampingRate) * dt / inertia);
    angularVelocity_ += motorTorque * dt / inertia - damping * angularVelocity_;
    float brake = std::max(0.0f, brakeTorque) * dt / inertia;
    // The brake stops at zero instead of passing it: with a brake of 2, a spin of 5 drops to 3 and
    // a spin of 1 to 0.
    angularVelocity_ = std::abs(angularVelocity_) <= brake
                           ? 0.0f
                           : angularVelocity_ - Sign(angularVelocity_) * brake;
    spinAngle_ = WrapDegrees(spinAngle_ + glm::degrees(angularVelocity_ * dt));
}

}  // namespace lf
