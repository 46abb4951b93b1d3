#pragma once

#include "platform/core/Prefab.h"

// Combat effects: a car blowing up (a pale flash, billowing fireballs that roll into smoke,
// flying embers and scraps, and the boom; about a second in all) and the small
// dust-and-spark burst where a wreck leaves the road.
namespace ExplosionEffect {
const lf::Prefab& Prefab();
const lf::Prefab& RollStart();
}  // namespace ExplosionEffect
