// Heap allocations in the steady frames of the largest level in full swing (FullLevel):
// frames without a hand-over, after a long warm-up, so every pool has reached the size play
// keeps it at. It asserts nothing: the counter is the figure to read (the aim is 0).
#include <benchmark/benchmark.h>

#include "FrameTally.h"
#include "FullLevel.h"

namespace {

void BM_SteadyFrameAllocations(benchmark::State& state) {
    FullLevel full(1, static_cast<int>(state.range(0)));
    for (int f = 0; f < 3600; ++f) full.Step();
    FrameTally tally;
    for (auto _ : state) tally.Step(full);
    state.counters["steady_frames"] = static_cast<double>(tally.steadyFrames());
    state.counters["allocations_per_steady_frame"] = tally.AllocationsPerSteadyFrame();
    state.counters["most_in_one_steady_frame"] = static_cast<double>(tally.mostInOneSteadyFrame());
}
// The largest level, and a middle one with other kinds of car.
BENCHMARK(BM_SteadyFrameAllocations)->Arg(20)->Arg(12)->Iterations(3000);

}  // namespace
