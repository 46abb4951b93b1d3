#pragma once

#include <vector>

#include "platform/core/Prefab.h"

// The vehicle models: the player's pickup with its seven guns and the enemy cars.
// Every model faces +z and carries Links naming its parts.
namespace VehicleTemplates {
const lf::Prefab& PlayerPickup();
const std::vector<lf::Prefab>& Enemies();
}  // namespace VehicleTemplates
