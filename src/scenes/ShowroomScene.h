#pragma once

#include "platform/core/Engine.h"

// "Showroom": the player's pickup with its selected gun on a turntable in a lit garage,
// shown by the turntable's follow camera, with free look for a desktop mouse.
void BuildShowroomScene(lf::Engine& engine);
