// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_AUDIO_DETAIL_VOICE_H
#define LANEFIRE_PLATFORM_AUDIO_DETAIL_VOICE_H

#include <cstdint>

#include "platform/audio/SoundClip.h"

namespace lf {

// One clip sounding on the mixer, as the audio thread renders it.
struct Voice {
    ClipRef clip;
    // Position in the clip, in clip frames.
    double cursor = 0;
    float pitch = 1;
    float gain = 1;
    bool loop = false;
    bool paused = false;
    // Set once a clip that doesn't loop has played to its end.
    bool ended = false;

    // Adds `frames` frames of interleaved stereo at `outputRate` Hz onto `bus`, in 16-bit
    // sample units (a full-scale clip adds up to ±32768 at gain 1). The clip is resampled on
    // the fly (pitch times the ratio of the rates), so pitch can change smoothly while it
    // plays; a gain change ramps over the block instead of clicking.
    void MixInto(float* bus, int frames, int outputRate);

private:
    float appliedGain_ = -1;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_AUDIO_DETAIL_VOICE_H
