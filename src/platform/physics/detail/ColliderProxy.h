// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_COLLIDERPROXY_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_COLLIDERPROXY_H

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/detail/ProxyInfo.h"

class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace lf {

class BodyProxy;
class Collider;

// The world's side of one enabled collider: its Bullet shape, and its own collision object
// that follows the transform, unless the shape is part of a physicsBody's compound instead.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, std::uint64_t id, btDiscreteDynamicsWorld& world);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    Collider& collider() const { return collider_; }
    // Unique for the world's lifetime; a re-enabled collider gets a new one.
    std::uint64_t id() const { return id_; }
    // The body's filter for a shape inside a body, the collider's own otherwise.
    const ProxyInfo& info() const;
    glm::vec3 velocity() const;

    // The enabled physicsBody on the same object, refreshed when bodies come and go.
    BodyProxy* candidate = nullptr;
    BodyProxy* body() const { return body_; }
    // Moves the shape into a body's compound (or back out to its own object, for nullptr).
    void SetBody(BodyProxy* body);

    // Brings the collider's own object up to date with the transform and the collider.
    void SyncStandalone();
    // Throws the broadphase pairs away at the next sync, after a layer rule change.
    void Refilter() { refilter_ = true; }

    // For a body building its compound.
    bool ShapeStale(glm::vec3 worldScale) const;
    void RebuildShape(glm::vec3 worldScale);
    btCollisionShape* shape() const { return shape_.get(); }
    // The shape's centre from the object's origin, in world units along the object's axes.
    glm::vec3 offset() const { return offset_; }
    glm::vec3 localCenter() const;
    // Weight of the shape in the body's centre of mass.
    float volume() const;

private:
    void RemoveObject();

    Collider& collider_;
    std::uint64_t id_;
    btDiscreteDynamicsWorld& world_;
    ProxyInfo info_;
    BodyProxy* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    bool objectInWorld_ = false;
    bool refilter_ = false;
    glm::vec3 extents_{0};
    glm::vec3 offset_{0};
    glm::vec3 syncedPosition_{0};
    glm::quat syncedRotation_{1, 0, 0, 0};
    // What the last sync read: the transform chain's change stamp and the world scale.
    std::uint64_t syncedStamp_ = 0;
    glm::vec3 syncedScale_{0};
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_COLLIDERPROXY_H
