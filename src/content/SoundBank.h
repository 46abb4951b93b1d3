#pragma once

#include "platform/audio/SoundClip.h"

// The game's sound clips, made once and shared by every scene.
namespace SoundBank {
// The music; a silent clip of the same length when nothing can be heard (no sound device),
// so a headless run does not spend a second composing it.
lf::ClipRef GameMusic(bool audible);
// Start composing a theme off the main thread, so the scene that first plays it finds it
// ready; only worth it where sound can be heard.
void StartComposingMenuTheme();
void StartComposingGameTheme();
lf::ClipRef MenuMusic(bool audible);
// The menu theme if it is composed by now, else null: never waits (the launch shows the
// menu at once and the music comes in when it is ready) and never starts composing it (the
// launch does, once its first frame is out).
lf::ClipRef MenuMusicIfComposed();
lf::ClipRef Gunshot();
lf::ClipRef Explosion();
lf::ClipRef Click();
lf::ClipRef Cash();
lf::ClipRef EngineHum();
// Metal on metal: an enemy car ramming the player.
lf::ClipRef Crunch();
lf::ClipRef Rotor();
}  // namespace SoundBank
