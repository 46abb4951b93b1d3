#include "weapons/AS_Bullet.h"

#include <algorithm>

#include "opponents/Opponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "state/Monitor.h"

namespace {
bool Listed(const AS_Bullet::ShotList<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
// The hits of the ray being handled; shared by every bullet, as one ray is handled at a time.
std::vector<lf::RaycastHit>& RayHits() {
    thread_local std::vector<lf::RaycastHit> hits;
    return hits;
}
}  // namespace

void AS_Bullet::Awake() {
    initialPosition = transform().position();
    kept_.reserve(16);
    hittedList.reserve(4);
}

void AS_Bullet::Start() {
    initialVelocity = transform().forward() * MuzzleVelocity;
    initialDirection = transform().forward();
    pointShoot = transform().position();
    latestPosition = transform().position();
    body_ = GetComponent<lf::Rigidbody>();
    if (!body_) body_ = gameObject().AddComponent<lf::Rigidbody>();
    body_->mass = 1;
    body_->drag = 0;
    body_->angularDrag = 0;
    detected = false;
    hited = false;
    if (!RayShoot(true)) Detect(DetectorLength);
    Destroy(gameObject(), static_cast<float>(LifeTime));
    body_->SetVelocity(initialVelocity);
    transform().LookAt(transform().position() + initialVelocity);
}

void AS_Bullet::FixedUpdate() {
    lf::Rigidbody* body = body_.Get();
    if (body && glm::length(body->velocity()) > 0)
        transform().LookAt(transform().position() + body->velocity());
    if (!destroyed) {
        RayShoot(false);
        if (!hited) Detect(RunningRaylength);
    }
    latestPosition = transform().position();
}

void AS_Bullet::Update() {
    float moved = glm::distance(latestPosition, transform().position());
    runningmMagnitude = moved == 0 ? 0.2f : moved;
}

// Target detection only serves an action camera; a build without one has nothing to tell.
void AS_Bullet::Detect(float /*length*/) {}

void AS_Bullet::HideRenderers(lf::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<lf::MeshRenderer*>(c.get())) r->SetEnabled(false);
    for (lf::Transform* child : object.transform().children()) HideRenderers(child->gameObject());
}

bool AS_Bullet::AlreadyHit(const lf::Collider& collider) const {
    return std::any_of(hittedList.begin(), hittedList.end(),
                       [&](const lf::Ref<lf::Collider>& c) { return c.Get() == &collider; });
}

bool AS_Bullet::Kept(const lf::RaycastHit& hit) {
    lf::Collider* c = hit.collider;
    if (!c) return false;
    glm::vec3 toHit = hit.point - initialPosition;
    float length = glm::length(toHit);
    // Within 60 degrees of the firing line, measured from the firing point.
    if (length <= 0 || glm::dot(toHit / length, initialDirection) <= 0.5f) return false;
    const std::string& tag = c->gameObject().tag;
    if (Listed(IgnoreTag, tag)) return false;
    if (tag == gameObject().tag) return false;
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
        length = std::max(runningmMagnitude, 2.0f);
        origin = transform().position() - direction * length;
    }
    // The running rays of every bullet in flight share one sync per physics step.
    std::vector<lf::RaycastHit>& hits = RayHits();
    engine().Get<lf::PhysicsWorld>().RaycastAll(
        origin, direction, hits, length, kRayMask, true,
        first ? lf::QuerySync::SyncFirst : lf::QuerySync::OncePerStep);
    kept_.clear();
    for (std::size_t i = 0; i < hits.size(); ++i)
        if (Kept(hits[i])) kept_.push_back({i, glm::distance(initialPosition, hits[i].point)});
    std::sort(kept_.begin(), kept_.end(),
              [](const HitRecord& a, const HitRecord& b) { return a.distance < b.distance; });
    bool handled = false;
    for (const HitRecord& r : kept_) {
        if (hitcount >= HitCountMax) break;
        Handle(hits[r.index], direction, first);
        handled = true;
    }
    if (destroyed) {
        // A spent bullet goes on unseen until it is cleared away.
        HideRenderers(gameObject());
        Destroy(gameObject(), 3);
    }
    return handled;
}

void AS_Bullet::Handle(const lf::RaycastHit& hit, glm::vec3 direction, bool first) {
    lf::Engine& e = engine();
    detected = true;
    (first ? firsthited : hited) = true;
    // The collider may be gone after an effect; keep what is needed first.
    lf::GameObject& target = hit.collider->gameObject();
    if (lf::Rigidbody* pushed = hit.collider->attachedRigidbody())
        pushed->AddForce(direction * static_cast<float>(HitForce));
    lf::GameObject* effect = nullptr;
    bool live = gameObject().tag == "Bullet";
    if (target.tag == "enemy") {
        if (live) {
            if (auto* enemy = target.GetComponent<Opponent>()) {
                enemy->TakeDamage(Monitor::damagePerShoot);
                gameObject().tag = "Untagged";
            }
            if (SparkParticleHit)
                effect = &e.Instantiate(SparkParticleHit, hit.point, target.transform().rotation(),
                                        &target.transform());
        }
    } else if (live && ParticleHit) {
        effect = &e.Instantiate(ParticleHit, hit.point, target.transform().rotation(),
                                &target.transform());
    }
    if (effect) {
        effect->transform().LookAt(hit.point + hit.normal);
        e.Destroy(*effect, 1);
    }
    ++hitcount;
    bool firstHandled = hitcount == 1;
    if (firstHandled) firstHitPoint = hit.point;
    if (firstHandled || DestroyWhenHit || Listed(DestroyerTag, target.tag)) destroyed = true;
}
