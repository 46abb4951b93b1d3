#pragma once

#include <string_view>
#include <vector>

#include "content/EnemyTable.h"
#include "content/LevelTable.h"
#include "platform/core/Template.h"

// The vehicle models: the player's pickup with its seven guns and the enemy cars.
// Every model faces +z and carries Links naming its parts.
namespace VehicleTemplates {

// Health of the player's pickup; enemy rams take their kind's giveDamage off it.
inline constexpr float kPlayerFullHealth = 100;

const lf::Template& PlayerPickup();
// Shows gun `gun` (1-based) on a pickup's mount and hides the others; a number the mount
// has no gun for shows the first.
void MountOnlyGun(lf::SceneObject& pickup, int gun);
// Whether an enemy kind may name `model` ("Sedan", "Hatchback", "Van", "Sports").
bool HasEnemyModel(std::string_view model);
// The car of one enemy kind, with its paints and fighting stats.
const lf::Template& Enemy(const EnemyKind& kind);
// A level's enemy templates: each kind of the mix repeated by its weight, so a uniform
// pick among them takes kinds in proportion to their weights.
std::vector<lf::Template> EnemyMix(const EnemyTable& kinds, const LevelRow& row);
// The templates of the kinds the level always brings, one each.
std::vector<lf::Template> SureEnemies(const EnemyTable& kinds, const LevelRow& row);

}  // namespace VehicleTemplates
