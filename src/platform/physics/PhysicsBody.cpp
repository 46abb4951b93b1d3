/*
 * Passes motion calls on to the Bullet body while proxy_ is set, and falls back on the stored
 * fields when it is not. Impulses and velocity changes take effect at once, while Force and
 * Acceleration only add to the pending sums. Joining and leaving the simulation goes through
 * PhysicsWorld, from the enable, disable and remove hooks.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyProxy.h"
#include "platform/physics/detail/BulletMath.h"

namespace lf {

namespace {

// Gives 1 for a free axis and 0 for a frozen one, so multiplying by it strips the frozen parts
// from a velocity change.
glm::vec3 FreeLinear(std::uint32_t c) {
    return {c & PhysicsBodyConstraints::FreezePositionX ? 0.0f : 1.0f,
            c & PhysicsBodyConstraints::FreezePositionY ? 0.0f : 1.0f,
            c & PhysicsBodyConstraints::FreezePositionZ ? 0.0f : 1.0f};
}

glm::vec3 FreeAngular(std::uint32_t c) {
    return {c & PhysicsBodyConstraints::FreezeRotationX ? 0.0f : 1.0f,
            c & PhysicsBodyConstraints::FreezeRotationY ? 0.0f : 1.0f,
            c & PhysicsBodyConstraints::FreezeRotationZ ? 0.0f : 1.0f};
}

}  // namespace

PhysicsBody::~PhysicsBody() {
    Leave();
}

void PhysicsBody::OnEnabled() {
    engine().Get<PhysicsWorld>().Register(*this);
}
void PhysicsBody::OnDisabled() {
    if (world_) world_->Unregister(*this, true);
}
void PhysicsBody::OnRemoved() {
    Leave();
}

void PhysicsBody::Leave() {
    if (world_) world_->Unregister(*this, true);
    // Removal and destruction also clear the parked record, which OnDisabled leaves in place.
    if (parkedIn_) parkedIn_->ForgetParked(*this);
}

void PhysicsBody::ResetMotion() {
    SetVelocity(glm::vec3(0));
    SetAngularVelocity(glm::vec3(0));
    // Pending sums are cleared too, or a push gathered before the reset would still be waiting
    // after it.
    pendingForce_ = pendingAcceleration_ = glm::vec3(0);
    pendingTorque_ = pendingAngularAcceleration_ = glm::vec3(0);
}

glm::vec3 PhysicsBody::velocity() const {
    // Bullet changes the velocity as it simulates, so its value is preferred over the stored one.
    return proxy_ ? ToGlm(proxy_->body().getLinearVelocity()) : velocity_;
}

void PhysicsBody::SetVelocity(glm::vec3 v) {
    velocity_ = v;
    if (proxy_) proxy_->body().setLinearVelocity(ToBullet(v));
}

glm::vec3 PhysicsBody::angularVelocity() const {
    return proxy_ ? ToGlm(proxy_->body().getAngularVelocity()) : angularVelocity_;
}

void PhysicsBody::SetAngularVelocity(glm::vec3 w) {
    angularVelocity_ = w;
    if (proxy_) proxy_->body().setAngularVelocity(ToBullet(w));
}

glm::vec3 PhysicsBody::centerOfMass() const {
    // A custom centre wins, and a body outside the world without one answers zero. Past this line
    // proxy_ is used unchecked, so a set world_ must come with a proxy_.
    if (customCenterOfMass_ || !world_) return customCenterOfMass_ ? centerOfMass_ : glm::vec3(0);
    world_->SyncTransforms();
    return proxy_->localCenterOfMass();
}

void PhysicsBody::SetCenterOfMass(glm::vec3 local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
}

void PhysicsBody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
}

glm::vec3 PhysicsBody::worldCenterOfMass() const {
    return transform().position() +
           transform().rotation() * (centerOfMass() * transform().worldScale());
}

void PhysicsBody::AddForce(glm::vec3 force, ForceMode mode) {
    // A push on a kinematic body, or on one without a proxy_, is dropped rather than kept for
    // later.
    if (!proxy_ || isKinematic) return;
    std::uint32_t c = constraints;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 to the velocity. The floor on mass avoids
            // dividing by zero.
            SetVelocity(velocity() + FreeLinear(c) * force / std::max(mass, 1e-4f));
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + FreeLinear(c) * force);
            break;
    }
}

void PhysicsBody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (!proxy_ || isKinematic) return;
    // freezeRotation is merged into a local copy, so the constraints field itself stays as set.
    std::uint32_t c = constraints | (freezeRotation ? PhysicsBodyConstraints::FreezeRotation : 0);
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            // Bullet scales a torque impulse by the body's angular factor, so the current
            // constraints must be written first or older ones would apply.
            proxy_->body().setAngularFactor(ToBullet(FreeAngular(c)));
            proxy_->body().applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(angularVelocity() + FreeAngular(c) * torque);
            break;
    }
}

void PhysicsBody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    if (!proxy_ || isKinematic) return;
    AddForce(force, mode);
    // A force off the centre also turns the body: 10 along y, applied 2 along x from the centre,
    // gives a torque of 20 about z.
    AddTorque(glm::cross(position - SimulatedCenterOfMass(), force), mode);
}

glm::vec3 PhysicsBody::GetPointVelocity(glm::vec3 worldPoint) const {
    glm::vec3 center = proxy_ ? SimulatedCenterOfMass() : worldCenterOfMass();
    // Spin adds to the linear velocity: turning at 3 about z, a point 2 along x from the centre
    // gains 6 along y.
    return velocity() + glm::cross(angularVelocity(), worldPoint - center);
}

// Needs proxy_ to be set, which both callers check first. Unlike centerOfMass(), it does not sync
// the world's transforms.
glm::vec3 PhysicsBody::SimulatedCenterOfMass() const {
    const Transform& t = transform();
    return t.position() + t.rotation() * (proxy_->localCenterOfMass() * t.worldScale());
}

void PhysicsBody::MovePosition(glm::vec3 position) {
    // Writes the Transform straight away; no velocity is worked out from the move here.
    transform().SetPosition(position);
}

void PhysicsBody::MoveRotation(glm::quat rotation) {
    transform().SetRotation(rotation);
}

}  // namespace lf
