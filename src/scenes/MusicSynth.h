#pragma once

#include "platform/audio/AudioClip.h"


// The game's two music loops, made in code. Both are stereo, loop without a seam (notes
// ringing past the end continue at the start) and come out the same on every run.
class MusicSynth {
public:
    // Calm, for the menus: pads, a soft arpeggio with echoes, bass and a bell melody;
    // 90 beats a minute in A minor, eight bars.
    static lf::ClipRef MenuTheme();
    // Driving, for the road: four-on-the-floor drums, pulsing bass and a lead arpeggio;
    // 126 beats a minute in E minor, eight bars.
    static lf::ClipRef GameTheme();
};

