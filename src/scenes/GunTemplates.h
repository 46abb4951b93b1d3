#pragma once

#include "platform/core/SceneObject.h"

// The seven gun models on the player's gun mount. Child i of the mount is gun i + 1;
// each turns about its own origin and points along -z, back down the road.
namespace GunTemplates {
inline constexpr int kGunCount = 7;
void BuildAll(lf::SceneObject& mount);
// The same seven models for the shop's stand: meshes only, no gun behaviour.
void BuildShowroomModels(lf::SceneObject& stand);
}  // namespace GunTemplates
