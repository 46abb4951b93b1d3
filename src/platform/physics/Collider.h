#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/physics/RayHit.h"

class btCollisionShape;

namespace lf {

class ColliderProxy;
class PhysicsWorld;
class PhysicsBody;

// A shape the physics world knows about while it is enabled on an active object. It follows
// its Transform; a solid one on an object with a PhysicsBody is part of that body's shape
// instead. A trigger only reports overlaps; a solid collider also pushes.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    // The world box around the collider where its transform is now.
    virtual Bounds bounds() const = 0;
    // This collider alone, wherever its transform is now; a ray that starts inside misses.
    virtual std::optional<RayHit> CastRay(glm::vec3 origin, glm::vec3 direction,
                                          float maxDistance) = 0;
    // The enabled PhysicsBody on this object, if any.
    PhysicsBody* attachedRigidbody() const;
    // Simulated by the physics world right now: enabled, on an active object, not destroyed.
    bool inWorld() const { return world_ != nullptr; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRemoved() override;

    // The shape's dimensions in world units at the given scale; a change rebuilds the shape.
    virtual glm::vec3 ShapeExtents(glm::vec3 worldScale) const = 0;
    // The shape's centre in the object's local space.
    virtual glm::vec3 ShapeCenter() const = 0;
    virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 extents) const = 0;

private:
    friend class ColliderProxy;
    friend class PhysicsWorld;
    friend class ReportDispatcher;

    void Leave(bool reportExits);

    PhysicsWorld* world_ = nullptr;
    ColliderProxy* proxy_ = nullptr;
    // OnRemoved has run: the collider is gone even though its memory lives on for a while.
    bool gone_ = false;
};

}  // namespace lf
