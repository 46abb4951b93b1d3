#include "effects/EffectPools.h"

lf::SceneObject& EffectPools::Spawn(const lf::Template& effect, glm::vec3 at, glm::quat rotation,
                                    lf::Transform* parent) {
    EffectPool* pool = nullptr;
    for (const auto& p : pools_)
        if (p->prefab().name() == effect.name()) pool = p.get();
    if (!pool)
        pool = pools_.emplace_back(std::make_unique<EffectPool>(engine_, effect, limit_)).get();
    return pool->Spawn(at, rotation, parent);
}
