#pragma once

#include "platform/audio/SoundClip.h"

// The ram sound: a dull body thump, a crumpling of sheet metal and a short rattle of
// loose parts, 0.55 s, made from seeded noise so every run sounds the same.
namespace CrunchSynth {
lf::ClipRef Make();
}
