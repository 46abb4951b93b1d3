#pragma once

#include "platform/audio/AudioClip.h"

// The game's sound clips, made once and shared by every scene.
namespace SoundBank {
lf::ClipRef GameMusic();
lf::ClipRef MenuMusic();
lf::ClipRef Gunshot();
lf::ClipRef Explosion();
lf::ClipRef Click();
lf::ClipRef Cash();
lf::ClipRef EngineHum();
// Metal on metal: an enemy car ramming the player.
lf::ClipRef Crunch();
}  // namespace SoundBank
