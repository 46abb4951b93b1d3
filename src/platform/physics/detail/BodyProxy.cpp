/*
 * Keeps one Bullet rigid body in step with a PhysicsBody in both directions. Sync reads the
 * component and its transform, and calls Rebuild when shape, mass, scale, filter or centre of mass
 * changed; Rebuild is the one place where the body enters the world. PrepareStep then hands over
 * gravity, damping, axis locks and queued forces, and after the simulation WriteBack copies a
 * dynamic body's pose to the transform. A member change takes the body out of the world, so Sync
 * has to run before it can take part in a step again.
 */
#include "platform/physics/detail/BodyProxy.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ColliderProxy.h"
#include "platform/physics/detail/DynamicsWorld.h"

namespace lf {

namespace {

// Bullet treats zero mass as immovable, so this floor keeps a dynamic body's inverse mass above
// zero and the division in PrepareStep finite.
constexpr float kMinMass = 1e-4f;

// Bullet scales velocity by (1 - damping)^dt; drag keeps 1 / (1 + drag * dt) of it per step.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    float kept = 1.0f / (1.0f + drag * dt);
    // Undoes Bullet's power: drag 1 at dt 0.02 keeps 1 / 1.02 = 0.980 per step, so damping is 1 -
    // 0.980^50, about 0.63, and Bullet's 0.37^0.02 gives 0.980 again.
    return 1.0f - std::pow(kept, 1.0f / dt);
}

// A set bit gives 0 and a clear one 1, so the result works both as a Bullet factor and as a mask
// on a velocity. With only y locked it is (1, 0, 1).
btVector3 FreeAxes(std::uint32_t constraints, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return btVector3(constraints & x ? 0.0f : 1.0f, constraints & y ? 0.0f : 1.0f,
                     constraints & z ? 0.0f : 1.0f);
}

}  // namespace

BodyProxy::BodyProxy(PhysicsBody& physicsBody, DynamicsWorld& world)
    : physicsBody_(physicsBody), world_(world) {
    info_.body = this;
    info_.owner = &physicsBody.object();
    // A placeholder that agrees with emptyShape_ starting true, so the first Rebuild can keep it
    // if there are no members.
    compound_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo construction(1, nullptr, compound_.get(),
                                                          btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(construction);
    // Contacts find their way back through this pointer, so info_ must stay at the same address
    // for the body's lifetime.
    body_->setUserPointer(&info_);
    // Otherwise adding the body to the world would overwrite its gravity with the world's;
    // PrepareStep sets it per body instead.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setLinearVelocity(ToBullet(physicsBody.velocity_));
    body_->setAngularVelocity(ToBullet(physicsBody.angularVelocity_));
}

BodyProxy::~BodyProxy() {
    RemoveFromWorld();
    // The component keeps its motion for when it comes back.
    physicsBody_.velocity_ = ToGlm(body_->getLinearVelocity());
    physicsBody_.angularVelocity_ = ToGlm(body_->getAngularVelocity());
}

void BodyProxy::Park() {
    RemoveFromWorld();
    physicsBody_.velocity_ = ToGlm(body_->getLinearVelocity());
    physicsBody_.angularVelocity_ = ToGlm(body_->getAngularVelocity());
    // As it was made: a unit mass, a unit inertia and nothing moving it.
    body_->setMassProps(1, btVector3(1, 1, 1));
    body_->setLinearFactor(btVector3(1, 1, 1));
    body_->setAngularFactor(btVector3(1, 1, 1));
    body_->setWorldTransform(btTransform::getIdentity());
    body_->setInterpolationWorldTransform(btTransform::getIdentity());
    body_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    body_->updateInertiaTensor();
    body_->clearForces();
    preStepVelocity_ = glm::vec3(0);
    // The dirty flag forces a rebuild, and the all-ones stamp makes the next Sync read the scale
    // afresh instead of reusing builtScale_.
    dirty_ = true;
    syncedStamp_ = ~std::uint64_t{0};
}

void BodyProxy::Rejoin() {
    body_->setLinearVelocity(ToBullet(physicsBody_.velocity_));
    body_->setAngularVelocity(ToBullet(physicsBody_.angularVelocity_));
}

glm::vec3 BodyProxy::velocity() const {
    return info_.dynamic ? preStepVelocity_ : ToGlm(body_->getLinearVelocity());
}

// Adds the linear part, 1 / mass along the free axes, to the part from turning about the centre of
// mass. With a zero arm the turning part vanishes, so a free body of mass 2 gives 0.5. A kinematic
// body gives 0, as if its mass were infinite.
float BodyProxy::InverseMassAt(glm::vec3 arm, glm::vec3 direction) const {
    if (!info_.dynamic) return 0;
    glm::vec3 linearFactor = ToGlm(body_->getLinearFactor());
    glm::vec3 angularFactor = ToGlm(body_->getAngularFactor());
    // The inertia from the pose as it is now: a body teleported since the last step has
    // turned without Bullet refreshing its world tensor.
    const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
    btVector3 w = ToBullet(glm::cross(arm, direction));
    // In Bullet, vector * matrix multiplies by the transpose: `w * basis` goes into the body's
    // axes, where the inertia is diagonal, and `basis *` brings the result back to world axes.
    btVector3 turn = basis * (body_->getInvInertiaDiagLocal() * (w * basis));
    return body_->getInvMass() * glm::dot(direction, linearFactor * direction) +
           glm::dot(ToGlm(w), angularFactor * ToGlm(turn));
}

void BodyProxy::AddMember(ColliderProxy& member) {
    members_.push_back(&member);
    dirty_ = true;
    RemoveFromWorld();
}

void BodyProxy::RemoveMember(ColliderProxy& member) {
    std::erase(members_, &member);
    dirty_ = true;
    // The compound still points at the member's shape: keep it away from Bullet until rebuilt.
    RemoveFromWorld();
}

// Does nothing when the body is already out, so callers need not check first.
void BodyProxy::RemoveFromWorld() {
    if (!inWorld_) return;
    world_.removeRigidBody(body_.get());
    inWorld_ = false;
}

// Without a custom centre, this is the mean of the shape centres weighted by volume: volume 1 at x
// = 0 and volume 3 at x = 4 give x = 3. Volumes come from the extents of the last RebuildShape, so
// stale shapes have to be rebuilt before the result counts.
glm::vec3 BodyProxy::LocalCenterOfMass() const {
    if (physicsBody_.customCenterOfMass_) return physicsBody_.centerOfMass_;
    glm::vec3 sum(0);
    float total = 0;
    for (const ColliderProxy* m : members_) {
        sum += m->volume() * m->localCenter();
        total += m->volume();
    }
    return total > 0 ? sum / total : glm::vec3(0);
}

void BodyProxy::Sync() {
    const Transform& t = physicsBody_.transform();
    ProxyInfo next = info_;
    next.layer = physicsBody_.object().layer;
    next.dynamic = !physicsBody_.isKinematic;
    // While nothing along the transform chain changed, the scale is the one built with.
    std::uint64_t stamp = t.chainChangeStamp();
    bool moved = stamp != syncedStamp_;
    syncedStamp_ = stamp;
    glm::vec3 scale = moved ? t.worldScale() : builtScale_;

    bool stale = dirty_ || refilter_ || !inWorld_ || !next.SameFilter(info_) ||
                 scale != builtScale_ || (next.dynamic && physicsBody_.mass != builtMass_);
    for (std::size_t i = 0; !stale && i < members_.size(); ++i)
        stale = members_[i]->ShapeStale(scale);
    // Catches a custom centre that was set, moved or cleared while every shape stayed the same.
    if (!stale) stale = LocalCenterOfMass() != builtCenter_;
    if (stale) {
        // Rebuild reads info_.dynamic, so the new info has to be in place first.
        info_ = next;
        Rebuild(scale);
        return;
    }
    if (!moved) return;

    glm::vec3 position = t.position();
    glm::quat rotation = t.rotation();
    // The stamp can change while the pose comes out equal. Exact comparison works because the
    // synced values were themselves read from the transform.
    if (position == syncedPosition_ && rotation == syncedRotation_) return;
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    btTransform pose = ToBullet(position + rotation * centerOffset_, rotation);
    body_->setWorldTransform(pose);
    // A dynamic body moved by hand is teleported; a kinematic one gets the motion as velocity.
    if (info_.dynamic) body_->setInterpolationWorldTransform(pose);
    if (info_.touches) world_.updateSingleAabb(body_.get());
}

void BodyProxy::Rebuild(glm::vec3 scale) {
    RemoveFromWorld();
    for (ColliderProxy* m : members_)
        if (m->ShapeStale(scale)) m->RebuildShape(scale);
    builtScale_ = scale;
    // Has to follow the shape rebuilds above, which refresh the volumes it weighs by.
    builtCenter_ = LocalCenterOfMass();
    centerOffset_ = builtCenter_ * scale;

    std::unique_ptr<btCollisionShape> shape;
    if (members_.empty() && emptyShape_) {
        shape = std::move(compound_);
    } else if (members_.empty()) {
        shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (ColliderProxy* m : members_) {
            // Children are placed relative to the centre of mass: a member at x = 2 with the
            // centre at 0.5 sits at 1.5 in the compound.
            btTransform local(btQuaternion::getIdentity(), ToBullet(m->offset() - centerOffset_));
            compound->addChildShape(local, m->shape());
        }
        shape = std::move(compound);
    }
    // The body gets the new shape before the assignment below frees the old one, so it never
    // points at a deleted shape.
    body_->setCollisionShape(shape.get());
    compound_ = std::move(shape);
    emptyShape_ = members_.empty();
    info_.touches = !emptyShape_;

    // Taken without the static and kinematic bits, so a body can switch between dynamic and
    // kinematic from one rebuild to the next.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    builtMass_ = physicsBody_.mass;
    if (info_.dynamic) {
        float mass = std::max(physicsBody_.mass, kMinMass);
        btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit cube, for a body without shape
        if (!members_.empty()) compound_->calculateLocalInertia(mass, inertia);
        body_->setMassProps(mass, inertia);
        body_->setCollisionFlags(flags);
    } else {
        // Zero mass makes Bullet raise the static flag by itself, so the flags must be set after
        // this call to clear it.
        body_->setMassProps(0, btVector3(0, 0, 0));
        // Without the static flag Bullet keeps the body awake and derives its velocity.
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    body_->updateInertiaTensor();

    const Transform& t = physicsBody_.transform();
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
    btTransform pose = ToBullet(syncedPosition_ + syncedRotation_ * centerOffset_, syncedRotation_);
    body_->setWorldTransform(pose);
    // With both poses equal, the rebuild is not mistaken for motion and gives a kinematic body no
    // velocity.
    body_->setInterpolationWorldTransform(pose);
    world_.addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter,
                        btBroadphaseProxy::AllFilter);
    body_->forceActivationState(DISABLE_DEACTIVATION);
    // Nothing can touch a dynamic body without a shape: it flies outside Bullet's step.
    if (info_.dynamic && emptyShape_) world_.Launch(*body_);
    inWorld_ = true;
    dirty_ = false;
    refilter_ = false;
}

// Recomputes only when drag or step length changes, which saves the power function on most steps.
// The initial zeros are consistent, since no drag gives no damping.
float BodyProxy::KeptDamping::For(float newDrag, float newStep) {
    if (newDrag != drag || newStep != step) {
        drag = newDrag;
        step = newStep;
        damping = DampingFor(drag, step);
    }
    return damping;
}

void BodyProxy::PrepareStep(float dt, glm::vec3 gravity) {
    PhysicsBody& rb = physicsBody_;
    // Forces queued on a kinematic body, or one outside the world, are dropped here rather than
    // saved up for a later step.
    if (!info_.dynamic || !inWorld_) {
        rb.pendingForce_ = rb.pendingAcceleration_ = glm::vec3(0);
        rb.pendingTorque_ = rb.pendingAngularAcceleration_ = glm::vec3(0);
        return;
    }
    body_->setGravity(rb.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    body_->setDamping(linearDamping_.For(rb.drag, dt), angularDamping_.For(rb.angularDrag, dt));
    std::uint32_t c =
        rb.constraints | (rb.freezeRotation ? PhysicsBodyConstraints::FreezeRotation : 0);
    btVector3 linear =
        FreeAxes(c, PhysicsBodyConstraints::FreezePositionX,
                 PhysicsBodyConstraints::FreezePositionY, PhysicsBodyConstraints::FreezePositionZ);
    btVector3 angular =
        FreeAxes(c, PhysicsBodyConstraints::FreezeRotationX,
                 PhysicsBodyConstraints::FreezeRotationY, PhysicsBodyConstraints::FreezeRotationZ);
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    // The factors only limit later changes, so speed the body already has along a newly locked
    // axis must be removed here.
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);

    float mass = 1.0f / body_->getInvMass();
    // An acceleration becomes the force that causes it: 3 m/s² on mass 2 adds 6 N.
    glm::vec3 force = rb.pendingForce_ + rb.pendingAcceleration_ * mass;
    if (force != glm::vec3(0)) body_->applyCentralForce(ToBullet(force));
    if (rb.pendingTorque_ != glm::vec3(0)) body_->applyTorque(ToBullet(rb.pendingTorque_));
    // Goes straight into the velocity, so the inertia plays no part: 10 rad/s² over 0.02 s adds
    // 0.2 rad/s. This path bypasses Bullet's angular factor, hence the extra multiplication.
    if (rb.pendingAngularAcceleration_ != glm::vec3(0))
        body_->setAngularVelocity(body_->getAngularVelocity() +
                                  ToBullet(rb.pendingAngularAcceleration_ * dt) * angular);
    rb.pendingForce_ = rb.pendingAcceleration_ = glm::vec3(0);
    rb.pendingTorque_ = rb.pendingAngularAcceleration_ = glm::vec3(0);
    // The forces applied above are only accumulated so far, so this is the speed before they and
    // the solver act.
    preStepVelocity_ = ToGlm(body_->getLinearVelocity());
}

void BodyProxy::WriteBack() {
    if (!info_.dynamic || !inWorld_) return;
    const btTransform& pose = body_->getWorldTransform();
    glm::quat rotation = ToGlm(pose.getRotation());
    Transform& t = physicsBody_.transform();
    // Takes off the centre-of-mass shift that Sync and Rebuild add, turned by the new rotation.
    t.SetPosition(ToGlm(pose.getOrigin()) - rotation * centerOffset_);
    t.SetRotation(rotation);
    // Read back rather than copied from the pose, since passing through parent transforms may
    // round the values and Sync compares exactly.
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
    // The pose just written is the synced one: the next sync has nothing to read back
    // unless something moves the transform again.
    syncedStamp_ = t.chainChangeStamp();
}

}  // namespace lf
