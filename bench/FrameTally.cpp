/*
 * Measures a level frame by frame, reading the allocation counter and the clock around each step,
 * and turns the sums into averages, which are 0 when no frame was counted.
 */
#include "FrameTally.h"

#include <algorithm>

#include "AllocationCounter.h"
#include "FullLevel.h"

void FrameTally::Step(FullLevel& full) {
    // Asked before the step, because it looks at the cars' positions to tell what the coming frame
    // will do.
    const int handOvers = full.HandOversDue();
    const std::size_t before = AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    full.Step();
    spent_ += std::chrono::steady_clock::now() - start;
    const std::size_t made = AllocationCounter::Count() - before;
    ++frames_;
    allocations_ += made;
    // Frames with a hand-over still count in the overall totals above.
    if (handOvers != 0) return;
    ++steadyFrames_;
    steadyAllocations_ += made;
    mostInOneSteadyFrame_ = std::max(mostInOneSteadyFrame_, made);
}

double FrameTally::SecondsPerFrame() const {
    return frames_ ? std::chrono::duration<double>(spent_).count() / static_cast<double>(frames_)
                   : 0.0;
}

double FrameTally::AllocationsPerFrame() const {
    return frames_ ? static_cast<double>(allocations_) / static_cast<double>(frames_) : 0.0;
}

double FrameTally::AllocationsPerSteadyFrame() const {
    return steadyFrames_
               ? static_cast<double>(steadyAllocations_) / static_cast<double>(steadyFrames_)
               : 0.0;
}
