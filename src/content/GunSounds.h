#pragma once

#include "platform/audio/SoundClip.h"

// Each gun's own voice, synthesised once: a light crack for the small guns, a deep boom
// for the cannon, a whoosh and thud for the launcher; and the clacks of reloading.
namespace GunSounds {
struct Voice {
    float seconds;     // length of the shot
    float crack;       // loudness of the sharp front
    float bodyCutoff;  // Hz: lower is darker
    float bodyDecay;   // seconds
    float thumpHz;     // the low punch
    float whoosh;      // a rising hiss before the thud (launchers)
    unsigned seed;
};
lf::ClipRef Shot(int gun);  // gun 1..7
lf::ClipRef ReloadStart();
lf::ClipRef ReloadEnd();
lf::ClipRef BoltStart();
lf::ClipRef BoltEnd();
}  // namespace GunSounds
