/*
 * Measures the time between frames with SDL's performance counter and, when a target rate is set,
 * holds each frame back until it is due.
 */
#include <SDL.h>

#include <algorithm>

#include "platform/core/Clock.h"

namespace lf {

namespace {
double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

RealClock::RealClock() {
    last_ = NowSeconds();
}

Ticks RealClock::NextFrame() {
    double now = NowSeconds();
    if (targetFrameRate_ > 0 && !first_) {
        double frame = 1.0 / targetFrameRate_;
        double wait = last_ + frame - now;
        // Sleeps about 1 ms short because SDL_Delay can overrun, then spins: with 10.5 ms left it
        // sleeps 9 ms.
        if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
        while ((now = NowSeconds()) < last_ + frame) {
        }
    }
    // A 3 s stall advances time by only 0.1 s; the rest is dropped.
    double delta = first_ ? 1.0 / 60.0 : std::min(now - last_, 0.1);
    first_ = false;
    last_ = now;
    return SecondsToTicks(delta);
}

}  // namespace lf
