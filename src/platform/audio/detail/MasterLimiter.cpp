#include "platform/audio/detail/MasterLimiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lf {

MasterLimiter::MasterLimiter(int rate, Settings settings)
    : settings_{settings.gain, std::clamp(settings.ceiling, 1.0f, 32767.0f),
                settings.lookaheadSeconds, settings.releaseSeconds},
      window_(std::max(1, static_cast<int>(std::lround(settings.lookaheadSeconds * rate)))),
      release_(1.0f - std::exp(-1.0f / std::max(1.0f, settings.releaseSeconds * rate))),
      delay_(2 * static_cast<std::size_t>(window_), 0.0f),
      need_(static_cast<std::size_t>(window_), 1.0f),
      lowest_(static_cast<std::size_t>(window_), 1.0f),
      lowestSum_(window_) {}

void MasterLimiter::Process(const float* bus, std::int16_t* out, int frames) {
    const float ceiling = settings_.ceiling;
    const std::size_t n = static_cast<std::size_t>(window_);
    for (int i = 0; i < frames; ++i) {
        const std::size_t at = static_cast<std::size_t>(at_);
        float left = bus[2 * i] * settings_.gain;
        float right = bus[2 * i + 1] * settings_.gain;
        float peak = std::max(std::abs(left), std::abs(right));
        need_[at] = peak > ceiling ? ceiling / peak : 1.0f;
        // The lowest need over the window, averaged over the window again: the gain ramps
        // down across the look-ahead and is at or below each peak's need when it goes out.
        float lowest = *std::min_element(need_.begin(), need_.end());
        lowestSum_ += static_cast<double>(lowest) - lowest_[at];
        lowest_[at] = lowest;
        float target = static_cast<float>(lowestSum_ / static_cast<double>(n));
        envelope_ = target < envelope_ ? target : envelope_ + (target - envelope_) * release_;

        delay_[2 * at] = left;
        delay_[2 * at + 1] = right;
        const std::size_t oldest = (at + 1) % n;
        for (int c = 0; c < 2; ++c) {
            float v = std::clamp(delay_[2 * oldest + c] * envelope_, -ceiling, ceiling);
            out[2 * i + c] = static_cast<std::int16_t>(std::lround(v));
        }
        if (++at_ == window_) {
            at_ = 0;
            // A running sum drifts; start it again from the ring once a window.
            lowestSum_ = std::accumulate(lowest_.begin(), lowest_.end(), 0.0);
        }
    }
}

}  // namespace lf
