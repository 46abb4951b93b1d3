/*
 * Keeps the colliders, bodies and wheels that take part in the simulation, steps them through
 * Bullet and answers ray queries. Each collider or body that joins gets a proxy owned here, while
 * the component holds plain pointers back to the world and proxy, so joining and leaving must
 * change both sides together. A step syncs transforms into Bullet, lets the wheels push,
 * simulates, writes poses back and only then sends reports. Ray queries share that sync, gather
 * candidates from the broadphase and then ask each candidate collider for its own hit.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/detail/BodyProxy.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/BulletScene.h"
#include "platform/physics/detail/ColliderProxy.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/DynamicsWorld.h"
#include "platform/physics/detail/ProxyInfo.h"
#include "platform/physics/detail/RayCandidates.h"
#include "platform/physics/detail/ReportDispatcher.h"

namespace lf {

namespace {
// Farther than anything in a level; keeps the broadphase's arithmetic finite.
constexpr float kRayReach = 1e6f;
}  // namespace

PhysicsWorld::PhysicsWorld()
    : scene_(std::make_unique<BulletScene>(layers_)),
      contacts_(std::make_unique<ContactTracker>()),
      reports_(std::make_unique<ReportDispatcher>()),
      rayCandidates_(std::make_unique<RayCandidates>()) {}

// Every loop ends because its call takes the last entry off the list. With the colliders gone
// first, dropping a body finds none left to detach or pair again.
PhysicsWorld::~PhysicsWorld() {
    // The engine destroys every object first; anything left must let go of us now.
    while (!colliders_.empty()) Unregister(colliders_.back()->collider(), false);
    while (!bodies_.empty()) Unregister(bodies_.back()->physicsBody(), false);
    while (!parkedBodies_.empty()) ForgetParked(parkedBodies_.back()->physicsBody());
    while (!wheels_.empty()) Unregister(*wheels_.back());
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_) return;
    auto proxy = std::make_unique<ColliderProxy>(collider, nextId_++, scene_->world());
    collider.world_ = this;
    collider.proxy_ = proxy.get();
    colliders_.push_back(std::move(proxy));
    // Pairing with a body waits for the next sync, so many colliders joining at once cost one pass
    // over the list instead of one each.
    candidatesDirty_ = true;
}

void PhysicsWorld::Unregister(Collider& collider, bool reportExits) {
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy) return;
    // The tracker gets a reference to the proxy, so this has to happen before the erase below
    // destroys it.
    contacts_->Forget(*proxy, reportExits);
    collider.world_ = nullptr;
    collider.proxy_ = nullptr;
    std::erase_if(colliders_, [&](const auto& p) { return p.get() == proxy; });
}

void PhysicsWorld::Register(PhysicsBody& physicsBody) {
    if (physicsBody.world_) return;
    std::unique_ptr<BodyProxy> proxy;
    // A body coming back to the world that parked it takes up its old proxy again; otherwise a new
    // one is made.
    if (physicsBody.parkedIn_ == this) {
        auto parked = std::find_if(parkedBodies_.begin(), parkedBodies_.end(), [&](const auto& p) {
            return &p->physicsBody() == &physicsBody;
        });
        // The order of parked bodies does not matter, so the last one fills the gap. If the proxy
        // found is itself the last, its slot is already empty and moving it onto itself leaves it
        // empty for the pop.
        proxy = std::move(*parked);
        *parked = std::move(parkedBodies_.back());
        parkedBodies_.pop_back();
        physicsBody.parkedIn_ = nullptr;
        proxy->Rejoin();
    } else {
        proxy = std::make_unique<BodyProxy>(physicsBody, scene_->world());
    }
    physicsBody.world_ = this;
    physicsBody.proxy_ = proxy.get();
    bodies_.push_back(std::move(proxy));
    // Has to follow the assignment of proxy_, which is the pointer it copies into the colliders on
    // this object.
    RefreshCandidatesOn(physicsBody.object());
}

void PhysicsWorld::Unregister(PhysicsBody& physicsBody, bool park) {
    BodyProxy* proxy = physicsBody.proxy_;
    if (!proxy) return;
    // Colliders hold bare pointers to the proxy, both as the candidate for the next sync and as
    // the body they are part of now. Both are cleared here so that none is left dangling when the
    // proxy is destroyed.
    for (const auto& c : colliders_) {
        if (c->candidate == proxy) c->candidate = nullptr;
        if (c->body() == proxy) c->SetBody(nullptr);
    }
    physicsBody.world_ = nullptr;
    physicsBody.proxy_ = nullptr;
    auto it = std::find_if(bodies_.begin(), bodies_.end(),
                           [&](const auto& p) { return p.get() == proxy; });
    if (park) {
        proxy->Park();
        // Moving the proxy out leaves an empty slot, so the erase below removes only the slot.
        // Without parking, that same erase destroys the proxy.
        parkedBodies_.push_back(std::move(*it));
        physicsBody.parkedIn_ = this;
    }
    bodies_.erase(it);
    RefreshCandidatesOn(physicsBody.object());
}

// Destroys the parked proxy, so a later Register builds a new one.
void PhysicsWorld::ForgetParked(PhysicsBody& physicsBody) {
    physicsBody.parkedIn_ = nullptr;
    std::erase_if(parkedBodies_, [&](const auto& p) { return &p->physicsBody() == &physicsBody; });
}

void PhysicsWorld::Register(WheelCollider& wheel) {
    if (wheel.world_) return;
    wheel.world_ = this;
    wheels_.push_back(&wheel);
}

void PhysicsWorld::Unregister(WheelCollider& wheel) {
    if (wheel.world_ != this) return;
    wheel.world_ = nullptr;
    wheel.body_ = nullptr;
    std::erase(wheels_, &wheel);
}

void PhysicsWorld::RefreshCandidates() {
    for (const auto& c : colliders_) {
        PhysicsBody* rb = c->collider().object().Find<PhysicsBody>();
        // proxy_ is null while a body is out of the world, so its colliders then stand alone just
        // as if the object had no body.
        c->candidate = rb ? rb->proxy_ : nullptr;
    }
}

void PhysicsWorld::RefreshCandidatesOn(const SceneObject& object) {
    // A body changes only the colliders beside it; bullets and shells, which come and go
    // with every shot, have none.
    for (const auto& c : colliders_) {
        if (&c->collider().object() != &object) continue;
        PhysicsBody* rb = object.Find<PhysicsBody>();
        c->candidate = rb ? rb->proxy_ : nullptr;
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    layers_.SetIgnore(a, b, ignore);
    // The layer matrix has changed, so the proxies in the world have to work out their filters
    // again.
    for (const auto& c : colliders_) c->Refilter();
    for (const auto& b : bodies_) b->Refilter();
}

void PhysicsWorld::SyncTransforms() {
    Sync(false);
}

void PhysicsWorld::Sync(bool forQuery) {
    if (candidatesDirty_) {
        RefreshCandidates();
        candidatesDirty_ = false;
    }
    // Triggers are kept out of bodies even when one sits beside them. Attaching comes before both
    // syncs because the last loop picks out the colliders left without a body.
    for (const auto& c : colliders_) c->SetBody(c->collider().isTrigger ? nullptr : c->candidate);
    // A body without solid colliders (a bullet, a shell) has nothing a ray can meet: a query
    // leaves its pose to the next step, which is where it matters. Bodies in flight are most
    // of the world, and the look-ahead of every car queries it each frame.
    for (const auto& b : bodies_)
        if (!forQuery || !b->Shapeless()) b->Sync();
    for (const auto& c : colliders_)
        if (!c->body()) c->SyncStandalone();
}

void PhysicsWorld::FixedStep(float dt) {
    // A zero or negative step does nothing at all: no reports go out and the step count stays.
    if (dt <= 0) return;
    SyncTransforms();
    // The wheels cast their rays without syncing, so they need the sync above. Their forces must
    // also be waiting on the bodies before those prepare for this step.
    StepWheels(dt);
    for (const auto& b : bodies_) b->PrepareStep(dt, gravity_);
    // With zero substeps Bullet advances by exactly dt in one go and keeps no leftover time, which
    // suits a caller that already hands out fixed steps.
    scene_->world().stepSimulation(dt, 0, dt);
    for (const auto& b : bodies_) b->WriteBack();

    // Reports go out once the step is complete; receivers may change the world as they like.
    events_.clear();
    contacts_->Collect(scene_->dispatcher(), layers_, events_);
    reports_->Dispatch(events_);
    events_.clear();
    // The new count makes the next OncePerStep query sync again. Report receivers above still run
    // under the old count.
    ++steps_;
}

// All wheels probe before the first one drives, because Drive needs to know how many wheels its
// car has on the ground. For a car with four wheels and one in the air, each gets the counts 4 and
// 3.
void PhysicsWorld::StepWheels(float dt) {
    for (WheelCollider* w : wheels_)
        w->Probe(*this, wheelHits_, CollidingLayers(w->object().layer));
    // A car has a handful of wheels and a scene a handful of cars: counting them pairwise
    // costs less than keeping groups up to date.
    for (WheelCollider* w : wheels_) {
        int carWheels = 0;
        int grounded = 0;
        if (w->body_) {
            for (const WheelCollider* o : wheels_) {
                if (o->body_ != w->body_) continue;
                ++carWheels;
                if (o->grounded_) ++grounded;
            }
        }
        w->Drive(dt, gravity_, carWheels, grounded);
    }
    // The body pointer is good only within this call; a body may leave the world before the next
    // step, and Probe looks it up afresh.
    for (WheelCollider* w : wheels_) w->body_ = nullptr;
}

LayerMask PhysicsWorld::CollidingLayers(int layer) const {
    LayerMask mask;
    for (int other = 0; other < LayerMask::kLayerCount; ++other)
        if (layers_.Collides(layer, other)) mask = mask | LayerMask::Of(other);
    return mask;
}

std::optional<RayHit> PhysicsWorld::CastRay(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, LayerMask layerMask,
                                            bool hitTriggers, QuerySync sync) {
    CollectRayHits(origin, direction, maxDistance, layerMask, hitTriggers, sync, rayHits_);
    if (rayHits_.empty()) return std::nullopt;
    // One pass is enough for the nearest hit, so nothing is sorted. Of hits at equal distance, the
    // first one collected wins.
    return *std::min_element(
        rayHits_.begin(), rayHits_.end(),
        [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
}

std::vector<RayHit> PhysicsWorld::CastRayAll(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance, LayerMask layerMask,
                                             bool hitTriggers) {
    std::vector<RayHit> hits;
    CastRayAll(origin, direction, hits, maxDistance, layerMask, hitTriggers);
    return hits;
}

std::size_t PhysicsWorld::CastRayAll(glm::vec3 origin, glm::vec3 direction,
                                     std::vector<RayHit>& hits, float maxDistance,
                                     LayerMask layerMask, bool hitTriggers, QuerySync sync) {
    CollectRayHits(origin, direction, maxDistance, layerMask, hitTriggers, sync, hits);
    // The broadphase reports in tree order, not along the ray.
    std::sort(hits.begin(), hits.end(),
              [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
    return hits.size();
}

void PhysicsWorld::CollectRayHits(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  LayerMask layerMask, bool hitTriggers, QuerySync sync,
                                  std::vector<RayHit>& hits) {
    if (sync == QuerySync::SyncFirst) Sync(true);
    // The stored count starts at the largest value, which differs from a step count of 0, so the
    // first such query syncs even before any step has run.
    if (sync == QuerySync::OncePerStep && onceSyncedAtStep_ != steps_) {
        Sync(true);
        onceSyncedAtStep_ = steps_;
    }
    CollectRayHitsSynced(origin, direction, maxDistance, layerMask, hitTriggers, hits);
}

void PhysicsWorld::CollectRayHitsSynced(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                        LayerMask layerMask, bool hitTriggers,
                                        std::vector<RayHit>& hits) {
    // Cleared ahead of the early return, so a ray that cannot hit gives an empty list and not the
    // hits of an earlier call.
    hits.clear();
    float length = glm::length(direction);
    // Written as negations so that NaN is turned away too, along with a zero direction that could
    // not be normalised.
    if (!(length > 0) || !(maxDistance > 0)) return;
    glm::vec3 dir = direction / length;
    // Only the broadphase ray is shortened: an infinite maxDistance becomes 1e6 here, while the
    // colliders are still tested with the distance the caller gave.
    float reach = std::min(maxDistance, kRayReach);

    rayCandidates_->Reset(dir, reach);
    scene_->broadphase().rayTest(ToBullet(origin), ToBullet(origin + dir * reach), *rayCandidates_);
    auto test = [&](Collider& c) {
        if (auto hit = c.CastRay(origin, dir, maxDistance)) hits.push_back(*hit);
    };
    for (const btCollisionObject* object : rayCandidates_->objects) {
        auto* info = static_cast<const ProxyInfo*>(object->getUserPointer());
        // The broadphase may offer objects the caller did not ask for, so layer, pending
        // destruction and triggers are sorted out before the costlier shape test.
        if (!info || !layerMask.Contains(info->layer) || info->owner->destroyPending()) continue;
        if (info->trigger && !hitTriggers) continue;
        if (info->collider) {
            test(info->collider->collider());
        } else {
            // A body is one object to the broadphase, however many colliders it has. Each member
            // is tested, so one body can add several hits.
            for (const ColliderProxy* m : info->body->members()) test(m->collider());
        }
    }
}

}  // namespace lf
