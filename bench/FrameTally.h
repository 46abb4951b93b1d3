#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

class FullLevel;

// The figures of a run of measured frames of a FullLevel: the time they took, the heap
// allocations they made, and the steady frames among them. A steady frame is one without a
// hand-over: a car joining the engaged band gets its movement behaviour then, which is a
// fresh component (kills, rams, shots and hits are all part of steady frames).
class FrameTally {
public:
    // Steps `full` one frame and counts it.
    void Step(FullLevel& full);

    std::int64_t frames() const { return frames_; }
    std::size_t steadyFrames() const { return steadyFrames_; }
    std::size_t mostInOneSteadyFrame() const { return mostInOneSteadyFrame_; }
    double SecondsPerFrame() const;
    double AllocationsPerFrame() const;
    double AllocationsPerSteadyFrame() const;

private:
    std::chrono::steady_clock::duration spent_{};
    std::int64_t frames_ = 0;
    std::size_t allocations_ = 0;
    std::size_t steadyFrames_ = 0;
    std::size_t steadyAllocations_ = 0;
    std::size_t mostInOneSteadyFrame_ = 0;
};
