/*
 * Finds hits by casting rays instead of waiting for collisions. StartStep casts one ray forward
 * from the firing point and sets the body moving; after that PhysicsStep casts backwards over the
 * ground just covered, using the distance FrameStep measured. RayShoot filters the hits through
 * Kept, sorts them nearest first and passes them to Handle, which deals damage, spawns effects and
 * marks the bullet destroyed. A destroyed bullet casts no more rays. `hittedList` carries over
 * from ray to ray, so overlapping rays do not hit a collider twice.
 */
#include "weapons/AS_Bullet.h"

#include <algorithm>

#include "opponents/Opponent.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshDrawer.h"
#include "state/Monitor.h"

namespace {
bool Listed(const AS_Bullet::ShotList<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
// The hits of the ray being handled; shared by every bullet, as one ray is handled at a time.
std::vector<lf::RayHit>& RayHits() {
    // Keeps its capacity between rays, so it needs new memory only when a ray finds more hits than
    // any before it on this thread.
    thread_local std::vector<lf::RayHit> hits;
    return hits;
}
}  // namespace

void AS_Bullet::Prepare() {
    kept_.reserve(16);
    hittedList.reserve(4);
}

void AS_Bullet::SetUp() {
    initialPosition = transform().position();
    Prepare();
}

// Any new per-shot state has to be reset here too, or it leaks into the bullet's next flight.
// `body_` is dropped and looked up again by StartStep.
void AS_Bullet::ClearShot() {
    hited = firsthited = detected = destroyed = false;
    runningLength = 0;
    initialPosition = pointShoot = latestPosition = transform().position();
    initialVelocity = glm::vec3(0);
    initialDirection = {0, 0, 1};
    hittedList.clear();
    runningmMagnitude = 0;
    hitcount = 0;
    targetdetected = false;
    firstHitPoint = glm::vec3(0);
    kept_.clear();
    body_ = nullptr;
}

// The first ray starts from `initialPosition`, which is not set here: SetUp or ClearShot must
// already have recorded it.
void AS_Bullet::StartStep() {
    initialVelocity = transform().forward() * MuzzleVelocity;
    initialDirection = transform().forward();
    pointShoot = transform().position();
    latestPosition = transform().position();
    body_ = Find<lf::PhysicsBody>();
    if (!body_) body_ = object().Add<lf::PhysicsBody>();
    body_->mass = 1;
    body_->drag = 0;
    body_->angularDrag = 0;
    detected = false;
    hited = false;
    // Cast before the body gets its velocity, so targets close to the muzzle are struck at once.
    // With the default lengths it reaches 20 units ahead.
    if (!RayShoot(true)) Detect(DetectorLength);
    // Set at launch, so a bullet that hits nothing is cleared away as well.
    Destroy(object(), static_cast<float>(LifeTime));
    body_->SetVelocity(initialVelocity);
    transform().LookAt(transform().position() + initialVelocity);
}

void AS_Bullet::PhysicsStep() {
    lf::PhysicsBody* body = body_.Get();
    // A body at rest gives no direction to face, so the old facing is kept.
    if (body && glm::length(body->velocity()) > 0)
        transform().LookAt(transform().position() + body->velocity());
    if (!destroyed) {
        RayShoot(false);
        if (!hited) Detect(RunningRaylength);
    }
    // Moved up last, so that FrameStep measures from where this physics step left the bullet.
    latestPosition = transform().position();
}

void AS_Bullet::FrameStep() {
    float moved = glm::distance(latestPosition, transform().position());
    // The 0.2 stands in when the bullet has not moved since the last physics step; RayShoot then
    // raises it to its minimum of 2.
    runningmMagnitude = moved == 0 ? 0.2f : moved;
}

// Target detection only serves an action camera; a build without one has nothing to tell.
void AS_Bullet::Detect(float /*length*/) {}

// Switches off the drawers and not the object, so the bullet itself goes on flying. An inactive
// branch is skipped with everything below it.
void AS_Bullet::HideRenderers(lf::SceneObject& object) {
    if (!object.activeInScene()) return;
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<lf::MeshDrawer*>(c.get())) r->SetEnabled(false);
    for (lf::Transform* child : object.transform().children()) HideRenderers(child->object());
}

bool AS_Bullet::AlreadyHit(const lf::Collider& collider) const {
    return std::any_of(hittedList.begin(), hittedList.end(),
                       [&](const lf::Ref<lf::Collider>& c) { return c.Get() == &collider; });
}

// Not a pure test: accepting a hit also records its collider, so asking twice about the same hit
// gives true and then false. The cheap geometric test comes first and the record last, so a
// rejected collider stays open to later rays.
bool AS_Bullet::Kept(const lf::RayHit& hit) {
    lf::Collider* c = hit.collider;
    if (!c) return false;
    glm::vec3 toHit = hit.point - initialPosition;
    float length = glm::length(toHit);
    // Within 60 degrees of the firing line, measured from the firing point.
    if (length <= 0 || glm::dot(toHit / length, initialDirection) <= 0.5f) return false;
    const std::string& tag = c->object().tag;
    if (Listed(IgnoreTag, tag)) return false;
    // Things sharing the bullet's own tag, such as other live bullets, are passed through.
    if (tag == object().tag) return false;
    if (AlreadyHit(*c)) return false;
    hittedList.emplace_back(*c);
    return true;
}

bool AS_Bullet::RayShoot(bool first) {
    glm::vec3 direction;
    glm::vec3 origin;
    float length;
    if (first) {
        direction = initialDirection;
        length = std::max(FirstRaylength, 2.0f);
        origin = initialPosition;
    } else {
        glm::vec3 v = body_ ? body_->velocity() : initialVelocity;
        direction = glm::length(v) > 0 ? glm::normalize(v) : initialDirection;
        // Looks back from the present position: a bullet that moved 13 units casts over those 13,
        // one that moved 0.5 casts over 2. The overlap with the last ray does no harm, as Kept
        // refuses colliders already hit.
        length = std::max(runningmMagnitude, 2.0f);
        origin = transform().position() - direction * length;
    }
    // The running rays of every bullet in flight share one sync per physics step.
    std::vector<lf::RayHit>& hits = RayHits();
    engine().Get<lf::PhysicsWorld>().CastRayAll(
        origin, direction, hits, length, kRayMask, true,
        first ? lf::QuerySync::SyncFirst : lf::QuerySync::OncePerStep);
    kept_.clear();
    // Records hold indices into the shared `hits`, so nothing called from Handle may cast through
    // RayHits while the loop below is running.
    for (std::size_t i = 0; i < hits.size(); ++i)
        if (Kept(hits[i])) kept_.push_back({i, glm::distance(initialPosition, hits[i].point)});
    // Nearest to the firing point first. The order decides which hit sets `firstHitPoint` and
    // which enemy takes the damage.
    std::sort(kept_.begin(), kept_.end(),
              [](const HitRecord& a, const HitRecord& b) { return a.distance < b.distance; });
    bool handled = false;
    for (const HitRecord& r : kept_) {
        // `hitcount` runs over the whole flight, not one ray.
        if (hitcount >= HitCountMax) break;
        Handle(hits[r.index], direction, first);
        handled = true;
    }
    if (destroyed) {
        // A spent bullet goes on unseen until it is cleared away.
        HideRenderers(object());
        Destroy(object(), 3);
    }
    return handled;
}

void AS_Bullet::Handle(const lf::RayHit& hit, glm::vec3 direction, bool first) {
    lf::Engine& e = engine();
    detected = true;
    (first ? firsthited : hited) = true;
    // The collider may be gone after an effect; keep what is needed first.
    lf::SceneObject& target = hit.collider->object();
    // Done before the tag is looked at, so even a hit that deals no damage pushes its body.
    if (lf::PhysicsBody* pushed = hit.collider->attachedRigidbody())
        pushed->AddForce(direction * static_cast<float>(HitForce));
    lf::SceneObject* effect = nullptr;
    // Read once up front: the damage below clears the tag, yet this same hit must still get its
    // sparks.
    bool live = object().tag == "Bullet";
    if (target.tag == "enemy") {
        if (live) {
            if (auto* enemy = target.Find<Opponent>()) {
                enemy->TakeDamage(Monitor::damagePerShoot);
                // Spends the damage. With two enemies on one ray at 10 and 14 units, the nearer
                // loses `damagePerShoot`; the farther is only pushed and counted, with no damage
                // or sparks.
                object().tag = "Untagged";
            }
            // The gun's pool is preferred; without one, the effect is built from the template.
            // Either way it is attached to the target and moves with it.
            if (lf::SpawnPool* pool = sparkHits.Get())
                effect =
                    &pool->Spawn(hit.point, target.transform().rotation(), &target.transform());
            else if (SparkParticleHit)
                effect = &e.Spawn(SparkParticleHit, hit.point, target.transform().rotation(),
                                  &target.transform());
        }
    } else if (live && dustHits) {
        effect = &dustHits->Spawn(hit.point, target.transform().rotation(), &target.transform());
    } else if (live && ParticleHit) {
        effect =
            &e.Spawn(ParticleHit, hit.point, target.transform().rotation(), &target.transform());
    }
    if (effect) {
        effect->transform().LookAt(hit.point + hit.normal);
        e.Destroy(*effect, 1);
    }
    ++hitcount;
    bool firstHandled = hitcount == 1;
    if (firstHandled) firstHitPoint = hit.point;
    // The first hit alone spends the bullet. Other hits kept from the same ray are still handled,
    // because RayShoot's loop stops only at `HitCountMax`.
    if (firstHandled || DestroyWhenHit || Listed(DestroyerTag, target.tag)) destroyed = true;
}
