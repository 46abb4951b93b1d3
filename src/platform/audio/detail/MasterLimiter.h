// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_AUDIO_DETAIL_MASTERLIMITER_H
#define LANEFIRE_PLATFORM_AUDIO_DETAIL_MASTERLIMITER_H

#include <cstdint>
#include <vector>

namespace lf {

// The last stage of the mix, between the summed voices and the device: a headroom gain,
// then a look-ahead peak limiter that holds every sample under a ceiling below full scale,
// then rounding to 16 bits. Gunfire over the music would otherwise add up past what 16 bits
// hold and be sheared off (a harsh crackle); here loud moments are turned down smoothly,
// just ahead of the peak, and come back up over the release time, while a mix that stays
// under the ceiling passes at the headroom gain, untouched.
class MasterLimiter {
public:
    struct Settings {
        // Every voice is heard at this share of its level before any limiting.
        float gain = 1.0f;
        // The largest sample the output ever holds, in 16-bit units: -1 dBFS.
        float ceiling = 29204.0f;
        // How far ahead a peak is seen, so the gain is already down when it arrives.
        float lookaheadSeconds = 0.002f;
        // Time for a held-down gain to come most of the way back up.
        float releaseSeconds = 0.15f;
    };

    explicit MasterLimiter(int rate) : MasterLimiter(rate, Settings{}) {}
    MasterLimiter(int rate, Settings settings);

    // Turns `frames` frames of the summed interleaved stereo `bus` (16-bit units, any size)
    // into device samples. The output lags the input by latencyFrames().
    void Process(const float* bus, std::int16_t* out, int frames);

    int latencyFrames() const { return window_ - 1; }
    // The gain the last frame went out at, the headroom gain included.
    float appliedGain() const { return envelope_ * settings_.gain; }

private:
    Settings settings_;
    int window_;
    float release_;
    // Rings of window_ frames: the delayed samples (two a frame), the gain each frame needs
    // to stay under the ceiling, and the lowest need seen over the window ending at each.
    std::vector<float> delay_;
    std::vector<float> need_;
    std::vector<float> lowest_;
    double lowestSum_;
    int at_ = 0;
    float envelope_ = 1;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_AUDIO_DETAIL_MASTERLIMITER_H
