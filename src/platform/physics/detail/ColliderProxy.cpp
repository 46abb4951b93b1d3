/*
 * Gives a collider one of two forms in Bullet: a child shape in a BodyProxy's compound, or a
 * static collision object of its own. SetBody switches between them, and the new form appears only
 * at the next sync. SyncStandalone looks after the collider's own object, while a body calls
 * ShapeStale and RebuildShape for its members. Both routes share the cached shape, extents and
 * offset.
 */
#include "platform/physics/detail/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/BodyProxy.h"
#include "platform/physics/detail/BulletMath.h"

namespace lf {

ColliderProxy::ColliderProxy(Collider& collider, std::uint64_t id, btDiscreteDynamicsWorld& world)
    : collider_(collider), id_(id), world_(world) {
    info_.collider = this;
    info_.owner = &collider.object();
}

ColliderProxy::~ColliderProxy() {
    // Leaving first makes the body drop out of the world while the shape its compound points at
    // still exists.
    SetBody(nullptr);
    RemoveObject();
}

const ProxyInfo& ColliderProxy::info() const {
    return body_ ? body_->info() : info_;
}

glm::vec3 ColliderProxy::velocity() const {
    return body_ ? body_->velocity() : glm::vec3(0);
}

void ColliderProxy::SetBody(BodyProxy* body) {
    if (body == body_) return;
    if (body_) body_->RemoveMember(*this);
    RemoveObject();
    body_ = body;
    if (body_) body_->AddMember(*this);
}

void ColliderProxy::RemoveObject() {
    if (!objectInWorld_) return;
    world_.removeCollisionObject(object_.get());
    objectInWorld_ = false;
}

// Compares exactly with what the shape was built from; a collider that has no shape yet counts as
// stale.
bool ColliderProxy::ShapeStale(glm::vec3 worldScale) const {
    return !shape_ || collider_.ShapeExtents(worldScale) != extents_ ||
           collider_.ShapeCenter() * worldScale != offset_;
}

void ColliderProxy::RebuildShape(glm::vec3 worldScale) {
    extents_ = collider_.ShapeExtents(worldScale);
    offset_ = collider_.ShapeCenter() * worldScale;
    shape_ = collider_.MakeShape(extents_);
    // Lets a contact on a compound's child be traced back to its collider.
    shape_->setUserPointer(this);
}

glm::vec3 ColliderProxy::localCenter() const {
    return collider_.ShapeCenter();
}

// Zero until the first RebuildShape, because the extents start at zero.
float ColliderProxy::volume() const {
    return extents_.x * extents_.y * extents_.z;
}

void ColliderProxy::SyncStandalone() {
    const Transform& t = collider_.transform();
    ProxyInfo next = info_;
    next.layer = collider_.object().layer;
    next.trigger = collider_.isTrigger;
    // Nothing along the transform chain changed and the collider is as it was: the pose
    // would come out the same, so the world math is skipped.
    std::uint64_t stamp = t.chainChangeStamp();
    // The shape is checked as well, since the collider's own size or centre can change without
    // touching the transform stamp.
    if (objectInWorld_ && !refilter_ && stamp == syncedStamp_ && next.SameFilter(info_) &&
        !ShapeStale(syncedScale_))
        return;
    syncedStamp_ = stamp;
    glm::vec3 scale = t.worldScale();
    syncedScale_ = scale;
    glm::quat rotation = t.rotation();
    bool stale = ShapeStale(scale);

    if (stale || refilter_ || !objectInWorld_ || !next.SameFilter(info_)) {
        // Bullet keeps pairs and algorithms per object: a new shape or filter needs a fresh entry.
        RemoveObject();
        // Frees the old shape, which object_ still points at until setCollisionShape below; this
        // is fine only while the object is out of the world.
        if (stale) RebuildShape(scale);
        if (!object_) {
            object_ = std::make_unique<btCollisionObject>();
            object_->setUserPointer(&info_);
        }
        info_ = next;
        refilter_ = false;
        object_->setCollisionShape(shape_.get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        // Bullet still finds contacts for a trigger but does not push bodies apart over them.
        if (info_.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object_->setCollisionFlags(flags);
        syncedPosition_ = t.position() + rotation * offset_;
        syncedRotation_ = rotation;
        object_->setWorldTransform(ToBullet(syncedPosition_, syncedRotation_));
        world_.addCollisionObject(object_.get(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
        objectInWorld_ = true;
        return;
    }

    glm::vec3 position = t.position() + rotation * offset_;
    if (position == syncedPosition_ && rotation == syncedRotation_) return;
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    object_->setWorldTransform(ToBullet(position, rotation));
    world_.updateSingleAabb(object_.get());
}

}  // namespace lf
