#pragma once

#include "platform/audio/SoundClip.h"

// The game's sound effects, made in code from seeded noise: the same samples on every run.
class SoundSynth {
public:
    // A one second engine drone that loops without a seam; pitch it up with speed.
    static lf::ClipRef EngineHum();
    // A one second helicopter rotor loop: a low chop at 16 blade passes a second over a
    // turbine whine.
    static lf::ClipRef Rotor();
    // Crack, body and thump of a shot, 0.4 s.
    static lf::ClipRef Gunshot();
    // A deep blast with a rumbling tail and falling debris, 2.2 s.
    static lf::ClipRef Explosion();
    // A short, soft interface tick.
    static lf::ClipRef Click();
    // A two-note coin jingle for money earned or spent.
    static lf::ClipRef Cash();
};
