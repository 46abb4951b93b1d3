#pragma once

#include "platform/core/Prefab.h"

// Combat effects: a car blowing up (a fireball, flying debris and the explosion's boom)
// and the small dust-and-spark burst where a wreck leaves the road.
namespace ExplosionEffect {
const lf::Prefab& Prefab();
const lf::Prefab& RollStart();
}  // namespace ExplosionEffect
