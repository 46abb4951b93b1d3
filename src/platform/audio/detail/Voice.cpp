/*
 * Renders one voice by stepping a fractional cursor through its clip and blending neighbouring
 * frames. Cursor and applied gain carry over from block to block.
 */
#include "platform/audio/detail/Voice.h"

#include <algorithm>
#include <cmath>

namespace lf {

void Voice::MixInto(float* bus, int frames, int outputRate) {
    if (!clip || paused || ended || frames <= 0) return;
    const std::size_t length = clip->frames();
    if (length == 0) {
        ended = true;
        return;
    }
    const std::int16_t* s = clip->samples().data();
    const std::size_t ch = static_cast<std::size_t>(clip->channels());
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz device steps by 1.
    const double step = static_cast<double>(std::max(pitch, 0.0f)) * clip->frequency() / outputRate;
    const double end = static_cast<double>(length);

    // A negative applied gain marks the first block, which starts at its full gain without a ramp.
    float from = appliedGain_ < 0 ? gain : appliedGain_;
    float slope = (gain - from) / static_cast<float>(frames);
    appliedGain_ = gain;

    for (int i = 0; i < frames; ++i) {
        if (cursor >= end) {
            if (!loop) {
                ended = true;
                return;
            }
            // Keeps the overshoot, so the loop stays in time: 100.5 in a 100-frame clip becomes
            // 0.5.
            cursor = std::fmod(cursor, end);
        }
        std::size_t i0 = static_cast<std::size_t>(cursor);
        // The last frame blends into the first when looping, otherwise into itself.
        std::size_t i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : i0);
        float frac = static_cast<float>(cursor - static_cast<double>(i0));
        float g = from + slope * static_cast<float>(i);
        float left = s[i0 * ch] + (s[i1 * ch] - s[i0 * ch]) * frac;
        float right = ch == 2 ? s[i0 * ch + 1] + (s[i1 * ch + 1] - s[i0 * ch + 1]) * frac : left;
        bus[2 * i] += left * g;
        bus[2 * i + 1] += right * g;
        cursor += step;
    }
}

}  // namespace lf
