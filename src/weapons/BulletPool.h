#pragma once

#include <cstddef>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "effects/EffectPool.h"
#include "platform/core/SpawnPool.h"

// The bullets of one gun, with their tracers, and the dust and sparks their hits leave: each
// bullet is built once and flies again and again. A bullet taken back forgets its last shot
// (hits, tag, hidden streak, motion) and starts as a new one does.
class AS_Bullet;

class BulletPool : public lf::SpawnPool {
public:
    // A bullet lives at most a few seconds and a gun fires at most once a frame.
    static constexpr std::size_t kBullets = 256;

    BulletPool(lf::Engine& engine, lf::Template bullet, std::size_t limit = kBullets);

    // A bullet at `at`, its hits drawing on this pool's effects.
    lf::SceneObject& Fire(glm::vec3 at, glm::quat rotation);
    // Parked bullets, and parked dust and sparks for their hits, made ahead of play.
    void Stock(std::size_t bullets, std::size_t dust, std::size_t sparks);

    // Made with the first bullet, from the hit effects it names; empty until then.
    EffectPool* sparks() { return sparks_.get(); }
    EffectPool* dust() { return dust_.get(); }

private:
    void MakeHitPools(const AS_Bullet& bullet);

    lf::Engine& engine_;
    std::unique_ptr<EffectPool> sparks_;
    std::unique_ptr<EffectPool> dust_;
};
