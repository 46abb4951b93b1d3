#include "platform/audio/detail/Voice.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

std::int16_t ToSample(float v) {
    return static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}

}  // namespace

void Voice::Render(std::int16_t* out, int frames, int outputRate) {
    std::fill(out, out + 2 * frames, std::int16_t{0});
    if (!clip || paused || ended || frames <= 0) return;
    const std::size_t length = clip->frames();
    if (length == 0) {
        ended = true;
        return;
    }
    const std::int16_t* s = clip->samples().data();
    const std::size_t ch = static_cast<std::size_t>(clip->channels());
    const double step = static_cast<double>(std::max(pitch, 0.0f)) * clip->frequency() / outputRate;
    const double end = static_cast<double>(length);

    float from = appliedGain_ < 0 ? gain : appliedGain_;
    float slope = (gain - from) / static_cast<float>(frames);
    appliedGain_ = gain;

    for (int i = 0; i < frames; ++i) {
        if (cursor >= end) {
            if (!loop) {
                ended = true;
                return;
            }
            cursor = std::fmod(cursor, end);
        }
        std::size_t i0 = static_cast<std::size_t>(cursor);
        std::size_t i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : i0);
        float frac = static_cast<float>(cursor - static_cast<double>(i0));
        float g = from + slope * static_cast<float>(i);
        float left = s[i0 * ch] + (s[i1 * ch] - s[i0 * ch]) * frac;
        float right = ch == 2 ? s[i0 * ch + 1] + (s[i1 * ch + 1] - s[i0 * ch + 1]) * frac : left;
        out[2 * i] = ToSample(left * g);
        out[2 * i + 1] = ToSample(right * g);
        cursor += step;
    }
}

}  // namespace lf
