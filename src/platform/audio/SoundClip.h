#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace lf {

class SoundClip;
// Clips are shared: a sound still playing keeps its clip alive.
using ClipRef = std::shared_ptr<const SoundClip>;

// A sound in memory: 16-bit PCM, one or two channels (interleaved), any sample rate.
class SoundClip {
public:
    // Throws std::invalid_argument for anything but 1 or 2 channels, a rate of 0 or less,
    // or a sample count that isn't a whole number of frames.
    SoundClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

    const std::string& name() const { return name_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / frequency_); }

    // Reads a WAV file (any format SDL reads), converted to 16 bits and at most two
    // channels. A missing, broken or empty file gives an error, never a crash.
    static Result<ClipRef> LoadWav(const std::string& path);

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int frequency_;
};

}  // namespace lf
