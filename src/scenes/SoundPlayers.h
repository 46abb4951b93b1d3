#pragma once

#include "platform/core/Template.h"

// The two sound players the first scene makes; both keep themselves for the whole run.
namespace SoundPlayers {
// The background music with the menu track.
const lf::Template& Music();
// The button click and the cash sound.
const lf::Template& InterfaceSounds();
}  // namespace SoundPlayers
