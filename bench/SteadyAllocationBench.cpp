// Heap allocations in the steady frames of the largest level in full swing (FullLevel):
// frames without a hand-over, after a long warm-up, so every pool has reached the size play
// keeps it at. It asserts nothing: the counter is the figure to read (the aim is 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FullLevel.h"

namespace {

void BM_SteadyFrameAllocations(benchmark::State& state) {
    FullLevel full(1, static_cast<int>(state.range(0)));
    for (int f = 0; f < 3600; ++f) full.Step();
    std::size_t steadyFrames = 0, steadyAllocations = 0, worst = 0;
    for (auto _ : state) {
        int handOvers = full.HandOversDue();
        std::size_t before = AllocationCounter::Count();
        full.Step();
        if (handOvers != 0) continue;
        std::size_t made = AllocationCounter::Count() - before;
        ++steadyFrames;
        steadyAllocations += made;
        if (made > worst) worst = made;
    }
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocations_per_steady_frame"] =
        steadyFrames ? steadyAllocations / static_cast<double>(steadyFrames) : 0.0;
    state.counters["most_in_one_steady_frame"] = static_cast<double>(worst);
}
// The largest level, and a middle one with other kinds of car.
BENCHMARK(BM_SteadyFrameAllocations)->Arg(20)->Arg(12)->Iterations(3000);

}  // namespace
