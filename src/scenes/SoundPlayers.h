#pragma once

#include "platform/core/Prefab.h"

// The two sound players the first scene makes; both keep themselves for the whole run.
namespace SoundPlayers {
// The background music with the menu track.
const lf::Prefab& Music();
// The button click and the cash sound.
const lf::Prefab& InterfaceSounds();
}  // namespace SoundPlayers
