// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_BODYPROXY_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_BODYPROXY_H

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/detail/ProxyInfo.h"

class btCollisionShape;
class btRigidBody;

namespace lf {

class ColliderProxy;
class DynamicsWorld;
class PhysicsBody;

// The world's side of one enabled PhysicsBody: a Bullet body whose compound shape holds the
// solid colliders of its object. Bullet's body origin sits at the centre of mass.
class BodyProxy {
public:
    BodyProxy(PhysicsBody& physicsBody, DynamicsWorld& world);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    PhysicsBody& physicsBody() const { return physicsBody_; }
    btRigidBody& body() const { return *body_; }
    const ProxyInfo& info() const { return info_; }
    const std::vector<ColliderProxy*>& members() const { return members_; }
    // As a contact saw it: dynamic bodies from before the step's solve, kinematic ones as moved.
    glm::vec3 velocity() const;

    // Members change the compound; the body leaves the world until the next sync rebuilds it.
    void AddMember(ColliderProxy& member);
    void RemoveMember(ColliderProxy& member);
    void Refilter() { refilter_ = true; }

    // Out of the world until the body is switched on again, put back as a new one is.
    void Park();
    // Back with the body's own motion; the next sync puts it in the world.
    void Rejoin();

    // In the world, built, and without a solid collider: nothing can meet it but the step.
    bool Shapeless() const { return members_.empty() && inWorld_ && !dirty_ && !refilter_; }

    // Follows the transform (kinematic, or teleported by hand) and rebuilds what changed.
    void Sync();
    // Before a step: gravity, drag, constraints and waiting forces.
    void PrepareStep(float dt, glm::vec3 gravity);
    // After a step: a dynamic body moves its transform.
    void WriteBack();

    // How much a push along the unit `direction`, `arm` away from the centre of mass, changes
    // the velocity there: 1 / the mass it meets. Frozen axes give no way.
    float InverseMassAt(glm::vec3 arm, glm::vec3 direction) const;

    // The centre of mass the body was last built with, in the object's local space.
    glm::vec3 localCenterOfMass() const { return builtCenter_; }

private:
    void Rebuild(glm::vec3 worldScale);
    void RemoveFromWorld();
    glm::vec3 LocalCenterOfMass() const;

    PhysicsBody& physicsBody_;
    DynamicsWorld& world_;
    ProxyInfo info_;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCollisionShape> compound_;
    std::vector<ColliderProxy*> members_;
    bool inWorld_ = false;
    // The shape is Bullet's empty one (a body without solid colliders).
    bool emptyShape_ = true;
    bool dirty_ = true;
    bool refilter_ = false;
    float builtMass_ = 0;
    glm::vec3 builtScale_{0};
    glm::vec3 builtCenter_{0};
    // From the object's origin to the centre of mass, in world units along the object's axes.
    glm::vec3 centerOffset_{0};
    // The transform's pose as last written or read, to tell a hand-made move.
    glm::vec3 syncedPosition_{0};
    glm::quat syncedRotation_{1, 0, 0, 0};
    // The transform chain's change stamp at the last sync; none before the first.
    std::uint64_t syncedStamp_ = ~std::uint64_t{0};
    glm::vec3 preStepVelocity_{0};
    // The damping a drag gives for a step length, kept while both stay the same.
    struct KeptDamping {
        float drag = 0;
        float step = 0;
        float damping = 0;
        float For(float newDrag, float newStep);
    };
    KeptDamping linearDamping_;
    KeptDamping angularDamping_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_BODYPROXY_H
