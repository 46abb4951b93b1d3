/*
 * Looks up an effect's pool by template name and makes it on first use, so two templates with the
 * same name would share the first one's copies.
 */
#include "effects/EffectPools.h"

EffectPool& EffectPools::PoolFor(const lf::Template& effect) {
    for (const auto& p : pools_)
        if (p->prefab().name() == effect.name()) return *p;
    return *pools_.emplace_back(std::make_unique<EffectPool>(engine_, effect, limit_));
}

lf::SceneObject& EffectPools::Spawn(const lf::Template& effect, glm::vec3 at, glm::quat rotation,
                                    lf::Transform* parent) {
    return PoolFor(effect).Spawn(at, rotation, parent);
}

void EffectPools::Stock(const lf::Template& effect, std::size_t count) {
    // An empty template is skipped, so no pool is made for it.
    if (effect) PoolFor(effect).Stock(count);
}
