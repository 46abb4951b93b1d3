#pragma once

#include <cstddef>
#include <utility>

#include "platform/core/SpawnPool.h"

// The copies of one effect (sparks on a car, dust on the road, a blast, a dash burst): each
// is built once and plays again. Nothing needs clearing beyond the pieces' places, sizes and
// shown renderers as built: a burst draws its look again when it is switched on and a flash
// swells again when it starts.
class EffectPool : public lf::SpawnPool {
public:
    // A hit effect lasts about a second and a shot leaves at most one.
    static constexpr std::size_t kHitEffects = 128;

    EffectPool(lf::Engine& engine, lf::Template effect, std::size_t limit)
        : lf::SpawnPool(engine, std::move(effect), limit) {}
};
