#pragma once

#include "platform/core/Template.h"

// Level HUD pieces made during play: the floating cash label of a hit and the red flash
// over the whole screen when the player's vehicle is rammed.
namespace HudTemplates {
const lf::Template& ScoreLabel();
const lf::Template& HealthBlinker();
}  // namespace HudTemplates
