#pragma once

#include <cstddef>
#include <utility>

#include "platform/core/SpawnPool.h"

// The bursts and flashes one kind of hit leaves (sparks on a car, dust on the road): each is
// built once and plays again. Nothing needs clearing beyond the pieces' places, sizes and
// shown renderers as built: a burst draws its look again when it is switched on and a flash
// swells again when it starts.
class HitEffectPool : public lf::SpawnPool {
public:
    // An effect lasts about a second and a shot leaves at most one.
    static constexpr std::size_t kEffects = 128;

    HitEffectPool(lf::Engine& engine, lf::Template effect, std::size_t limit = kEffects)
        : lf::SpawnPool(engine, std::move(effect), limit) {}
};
