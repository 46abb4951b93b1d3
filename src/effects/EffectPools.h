#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "effects/EffectPool.h"

// A pool for each effect one thing leaves behind (a car's blast, its wreck's roll, its
// ram), made with the first copy of each. Effects are told apart by their template's name.
class EffectPools {
public:
    EffectPools(lf::Engine& engine, std::size_t limitEach) : engine_(engine), limit_(limitEach) {}

    lf::SceneObject& Spawn(const lf::Template& effect, glm::vec3 at,
                           glm::quat rotation = glm::quat(1, 0, 0, 0),
                           lf::Transform* parent = nullptr);
    // Parked copies of `effect`, made ahead of play (see SpawnPool::Stock).
    void Stock(const lf::Template& effect, std::size_t count);

private:
    EffectPool& PoolFor(const lf::Template& effect);

    lf::Engine& engine_;
    std::size_t limit_;
    std::vector<std::unique_ptr<EffectPool>> pools_;
};
