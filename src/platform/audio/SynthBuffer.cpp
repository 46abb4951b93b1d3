/*
 * Collects synthesised sound as interleaved floats and turns it into a 16-bit clip. Sums may pass
 * full scale while notes pile up, because only ToClip fixes the level, from the loudest sample.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace lf {

SynthBuffer::SynthBuffer(int channels, std::size_t frames, bool circular)
    : channels_(channels),
      frames_(frames),
      circular_(circular),
      data_(frames * static_cast<std::size_t>(channels), 0.0f) {}

// Pan -1 to 1 maps to a quarter circle, and the factor √2 makes the centre gain 1 on both sides;
// hard left gives about 1.414 and 0.
SynthBuffer::Pan::Pan(float pan) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    left = std::cos(angle) * 1.41421356f;
    right = std::sin(angle) * 1.41421356f;
}

void SynthBuffer::Add(std::size_t frame, float value, Pan pan) {
    if (frame >= frames_) {
        if (!circular_ || frames_ == 0) return;
        frame %= frames_;
    }
    if (channels_ == 1) {
        at(frame, 0) += value * 0.5f * (pan.left + pan.right);
        return;
    }
    at(frame, 0) += value * pan.left;
    at(frame, 1) += value * pan.right;
}

// When this buffer has more channels than `other`, the last channel of `other` feeds the extra
// ones.
void SynthBuffer::Mix(const SynthBuffer& other, std::size_t frame, float gain) {
    for (std::size_t i = 0; i < other.frames_; ++i) {
        std::size_t f = frame + i;
        if (f >= frames_) {
            if (!circular_) break;
            f %= frames_;
        }
        for (int c = 0; c < channels_; ++c)
            at(f, c) += other.data_[i * static_cast<std::size_t>(other.channels_) +
                                    static_cast<std::size_t>(std::min(c, other.channels_ - 1))] *
                        gain;
    }
}

ClipRef SynthBuffer::ToClip(std::string name, float peak) const {
    float loudest = 0;
    for (float v : data_) loudest = std::max(loudest, std::abs(v));
    // With peak 1 and loudest 2 the scale is 16383.5, so -2 becomes -32767. Silence gets scale 0,
    // avoiding a division by zero.
    float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
    std::vector<std::int16_t> samples(data_.size());
    for (std::size_t i = 0; i < data_.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(data_[i] * scale));
    return std::make_shared<SoundClip>(std::move(name), std::move(samples), channels_, kRate);
}

}  // namespace lf
