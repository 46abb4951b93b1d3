#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace lf {

// Float samples being synthesised, made into a clip at the end. A circular buffer wraps
// whatever runs past its end back to the start, so a note ringing over the loop point
// continues at the top and the loop has no seam.
class SynthBuffer {
public:
    static constexpr int kRate = 44100;

    SynthBuffer(int channels, std::size_t frames, bool circular = false);

    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    bool circular() const { return circular_; }
    double seconds() const { return static_cast<double>(frames_) / kRate; }

    float& at(std::size_t frame, int channel) {
        return data_[frame * static_cast<std::size_t>(channels_) +
                     static_cast<std::size_t>(channel)];
    }
    // Left and right gains for a pan of -1 (left) to 1 (right), equal in power.
    struct Pan {
        Pan() : left(1), right(1) {}
        explicit Pan(float pan);
        float left, right;
    };
    // Adds to a frame; a mono buffer takes the average of the two sides.
    void Add(std::size_t frame, float value, Pan pan = Pan());
    // Adds `other` (same channel count) starting at `frame`, times `gain`.
    void Mix(const SynthBuffer& other, std::size_t frame = 0, float gain = 1);

    // Scales the loudest sample to `peak` (0 to 1) and converts to 16 bits.
    ClipRef ToClip(std::string name, float peak) const;

private:
    int channels_;
    std::size_t frames_;
    bool circular_;
    std::vector<float> data_;
};

}  // namespace lf
