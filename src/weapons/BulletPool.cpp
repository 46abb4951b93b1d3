/*
 * Hands out copies of one bullet template, each tied to this gun's effect pools. Stock and Fire
 * both go through MakeHitPools, so whichever comes first creates the pools from the templates the
 * bullet names.
 */
#include "weapons/BulletPool.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "weapons/AS_Bullet.h"

namespace {
void ClearBullet(lf::SceneObject& root) {
    // The base pool is given this as its reset for a copy; a part the copy lacks is skipped.
    if (auto* body = root.Find<lf::PhysicsBody>()) body->ResetMotion();
    if (auto* bullet = root.Find<AS_Bullet>()) bullet->ClearShot();
}
}  // namespace

BulletPool::BulletPool(lf::Engine& engine, lf::Template bullet, std::size_t limit)
    : lf::SpawnPool(engine, std::move(bullet), limit, ClearBullet), engine_(engine) {}

void BulletPool::MakeHitPools(const AS_Bullet& bullet) {
    // Each pool is made once and then kept; a bullet naming no such effect leaves it null.
    if (!sparks_ && bullet.SparkParticleHit)
        sparks_ =
            std::make_unique<EffectPool>(engine_, bullet.SparkParticleHit, EffectPool::kHitEffects);
    if (!dust_ && bullet.ParticleHit)
        dust_ = std::make_unique<EffectPool>(engine_, bullet.ParticleHit, EffectPool::kHitEffects);
}

void BulletPool::Stock(std::size_t bullets, std::size_t dust, std::size_t sparks) {
    // Bullets come first, since the hit templates are read from a built copy. With none to read,
    // no effects are stocked.
    lf::SpawnPool::Stock(bullets);
    lf::SceneObject* copy = anyCopy();
    const AS_Bullet* bullet = copy ? copy->Find<AS_Bullet>() : nullptr;
    if (!bullet) return;
    MakeHitPools(*bullet);
    if (dust_) dust_->Stock(dust);
    if (sparks_) sparks_->Stock(sparks);
}

lf::SceneObject& BulletPool::Fire(glm::vec3 at, glm::quat rotation) {
    lf::SceneObject& root = Spawn(at, rotation);
    if (auto* bullet = root.Find<AS_Bullet>()) {
        MakeHitPools(*bullet);
        // Set on each shot. A null pool sends the bullet back to its own templates.
        bullet->sparkHits = sparks_.get();
        bullet->dustHits = dust_.get();
    }
    return root;
}
