#pragma once

#include "platform/core/Template.h"

// Combat effects: a car blowing up (a pale flash, billowing fireballs that roll into smoke,
// flying embers and scraps, and the boom; about a second in all) and the small
// dust-and-spark burst where a wreck leaves the road.
namespace ExplosionEffect {
const lf::Template& Template();
const lf::Template& RollStart();
}  // namespace ExplosionEffect
