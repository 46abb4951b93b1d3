/*
 * Moves the clocks on by one frame, counting a negative delta as zero.
 */
#include "platform/core/Time.h"

#include <cmath>

namespace lf {

void Time::BeginFrame(Ticks realDelta) {
    if (realDelta < 0) realDelta = 0;
    // Rounds to whole ticks: 120,000 real ticks at scale 0.5 give 60,000.
    gameDeltaTicks_ =
        timeScale_ == 1.0f
            ? realDelta
            : static_cast<Ticks>(std::llround(static_cast<double>(realDelta) * timeScale_));
    realTicks_ += realDelta;
    gameTicks_ += gameDeltaTicks_;
    fixedAccumulator_ += gameDeltaTicks_;
    unscaledDelta_ = static_cast<float>(TicksToSeconds(realDelta));
    delta_ = static_cast<float>(TicksToSeconds(gameDeltaTicks_));
    ++frameCount_;
}

}  // namespace lf
