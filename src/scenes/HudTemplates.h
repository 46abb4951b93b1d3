#pragma once

#include "platform/core/Prefab.h"

// Level HUD pieces made during play: the floating cash label of a hit and the red flash
// over the whole screen when the player's vehicle is rammed.
namespace HudTemplates {
const lf::Prefab& ScoreLabel();
const lf::Prefab& HealthBlinker();
}  // namespace HudTemplates
