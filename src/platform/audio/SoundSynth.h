#pragma once

#include "platform/audio/AudioClip.h"

namespace lf {

// The game's sound effects, made in code from seeded noise: the same samples on every run.
class SoundSynth {
public:
    // A one second engine drone that loops without a seam; pitch it up with speed.
    static ClipRef EngineHum();
    // Crack, body and thump of a shot, 0.4 s.
    static ClipRef Gunshot();
    // A deep blast with a rumbling tail and falling debris, 2.2 s.
    static ClipRef Explosion();
    // A short, soft interface tick.
    static ClipRef Click();
    // A two-note coin jingle for money earned or spent.
    static ClipRef Cash();
};

}  // namespace lf
