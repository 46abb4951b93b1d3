#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Module.h"
#include "platform/physics/ContactEvent.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RayHit.h"

namespace lf {

class BodyProxy;
class BulletScene;
class Collider;
class ColliderProxy;
class ContactTracker;
class Engine;
class RayCandidates;
class SceneObject;
class ReportDispatcher;
class PhysicsBody;
class WheelCollider;

// The engine's physics, on Bullet. Colliders, rigidbodies and wheels join it while enabled on
// active objects. Each fixed step: sync colliders from their transforms, let the wheels push
// their cars, simulate, move dynamic bodies' transforms, then send the trigger and collision
// reports of the step.
//
// Reports: a trigger collider and any other collider whose shapes overlap report enter, stay
// every step, and exit; two solids report collision enter when they start touching, if one
// of them has a dynamic PhysicsBody. A collider switched off (or its object deactivated) makes
// its trigger partners hear an exit at the next step; a destroyed one leaves without a word.
//
// Whether a query first brings colliders and bodies up to date with their transforms.
//  - SyncFirst: it sees every object made, moved or edited before it.
//  - OncePerStep: only the first query of this kind after a physics step syncs; later ones
//    until the next step find colliders where that sync left them (then test them where they
//    are now). For the many short rays that things in flight cast each step, where a pose a
//    phase old does not matter.
//  - AsLastSynced: no sync; for a query right after another with nothing changed between.
enum class QuerySync { SyncFirst, OncePerStep, AsLastSynced };

// A module: it steps in each fixed step, after every PhysicsStep (order kOrder).
class PhysicsWorld : public Module {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kOrder = 300;
    static std::unique_ptr<PhysicsWorld> CreateDefault() {
        return std::make_unique<PhysicsWorld>();
    }
    int order() const override { return kOrder; }
    void OnFixedStep(float dt) override { FixedStep(dt); }

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of `dt` seconds.
    void FixedStep(float dt);
    // Brings every collider and body up to date with its transform. Queries do this
    // themselves, so they see objects made or moved since the last step.
    void SyncTransforms();

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(glm::vec3 gravity) { gravity_ = gravity; }

    // Layers that ignore each other neither touch nor trigger. Applies from the next sync.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !layers_.Collides(a, b); }

    // The nearest collider the ray meets within `maxDistance`. Only colliders in the world
    // on objects not being destroyed are hit; a ray starting inside a collider misses it.
    std::optional<RayHit> CastRay(glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance = kInfinity,
                                  LayerMask layerMask = LayerMask::All(), bool hitTriggers = true,
                                  QuerySync sync = QuerySync::SyncFirst);
    // Every collider the ray meets, nearest first.
    std::vector<RayHit> CastRayAll(glm::vec3 origin, glm::vec3 direction,
                                   float maxDistance = kInfinity,
                                   LayerMask layerMask = LayerMask::All(), bool hitTriggers = true);
    // The same into `hits`, which keeps its memory from call to call; returns the count.
    std::size_t CastRayAll(glm::vec3 origin, glm::vec3 direction, std::vector<RayHit>& hits,
                           float maxDistance = kInfinity, LayerMask layerMask = LayerMask::All(),
                           bool hitTriggers = true, QuerySync sync = QuerySync::SyncFirst);

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t physicsBodyCount() const { return bodies_.size(); }
    std::size_t wheelCount() const { return wheels_.size(); }

private:
    friend class Collider;
    friend class PhysicsBody;
    friend class WheelCollider;

    void Register(Collider& collider);
    void Unregister(Collider& collider, bool reportExits);
    void Register(PhysicsBody& physicsBody);
    // A body switched off keeps its Bullet side parked (`park`); one removed lets it go.
    void Unregister(PhysicsBody& physicsBody, bool park);
    void ForgetParked(PhysicsBody& physicsBody);
    void Register(WheelCollider& wheel);
    void Unregister(WheelCollider& wheel);
    void RefreshCandidates();
    // The same for the colliders on one object, whose bodies came or went.
    void RefreshCandidatesOn(const SceneObject& object);
    // Every collider and body up to date; for a query (`forQuery`), bodies no ray can meet
    // are left as they are.
    void Sync(bool forQuery);
    void StepWheels(float dt);
    // The layers that touch objects on `layer`.
    LayerMask CollidingLayers(int layer) const;
    void CollectRayHits(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                        LayerMask layerMask, bool hitTriggers, QuerySync sync,
                        std::vector<RayHit>& hits);
    // The same with every collider already in sync, in the broadphase's order.
    void CollectRayHitsSynced(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                              LayerMask layerMask, bool hitTriggers, std::vector<RayHit>& hits);

    LayerCollisionMatrix layers_;
    std::unique_ptr<BulletScene> scene_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<ReportDispatcher> reports_;
    std::unique_ptr<RayCandidates> rayCandidates_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<std::unique_ptr<BodyProxy>> parkedBodies_;
    // In the order they joined, which is the order they push their cars in.
    std::vector<WheelCollider*> wheels_;
    std::vector<RayHit> wheelHits_;
    std::vector<ContactEvent> events_;
    std::vector<RayHit> rayHits_;
    glm::vec3 gravity_{0, -9.81f, 0};
    std::uint64_t nextId_ = 1;
    // Physics steps taken, and the count when a once-per-step query last synced.
    std::uint64_t steps_ = 0;
    std::uint64_t onceSyncedAtStep_ = ~std::uint64_t{0};
    bool candidatesDirty_ = false;
};

}  // namespace lf
