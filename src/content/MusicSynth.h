#pragma once

#include "platform/audio/SoundClip.h"

// The game's two music loops, made in code. Both are stereo, loop without a seam (notes
// ringing past the end continue at the start) and come out the same on every run.
class MusicSynth {
public:
    // Calm, for the menus: pads, a soft arpeggio with echoes, bass and a bell melody;
    // 90 beats a minute in A minor, 32 bars in four parts (bare, melody, a B part, melody
    // an octave up).
    static lf::ClipRef MenuTheme();
    // Driving, for the road: four-on-the-floor drums, pulsing bass and a lead arpeggio;
    // 126 beats a minute in E minor, 32 bars: intro, A, a half-time B part, a breakdown
    // and A again with the lead an octave up.
    static lf::ClipRef GameTheme();

    // Each track's length and shape with no sound in it: what a run without a sound device
    // plays, so it starts at once instead of composing music nobody hears.
    static lf::ClipRef MenuThemeSilence();
    static lf::ClipRef GameThemeSilence();
};
