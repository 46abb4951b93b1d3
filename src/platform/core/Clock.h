#pragma once

#include "platform/core/Time.h"

namespace lf {

// Tells the engine how long the frame about to run lasted.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Ticks NextFrame() = 0;
    // Frames per second the clock should pace to; 0 runs unpaced.
    virtual void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }

protected:
    int targetFrameRate_ = 0;
};

// Every frame lasts exactly 1/fps seconds, as fast as the machine can go.
class FixedStepClock : public Clock {
public:
    explicit FixedStepClock(int fps = 60) : step_(kTicksPerSecond / fps) {}
    Ticks NextFrame() override { return step_; }

private:
    Ticks step_;
};

// Real time, paced to the target frame rate; long stalls count as one tenth of a second.
class RealClock : public Clock {
public:
    RealClock();
    Ticks NextFrame() override;

private:
    double last_ = 0;
    bool first_ = true;
};

}  // namespace lf
