#pragma once

#include "platform/core/Template.h"

// The burst where an enemy rams the player: a white-hot flash and a spray of orange
// sparks that fly out, shrink and are gone within half a second.
namespace DashEffect {
const lf::Template& Template();
}
