// How a level's frame grows with what is live in it: the largest level in full swing
// (FullLevel) with 1, 2, 4 and 8 times its enemy slots and its gun's fire rate. Each run
// reports its cost per frame and the cars and bullets that were live, so the growth can be
// read against them (it should be no faster than linear), and its heap allocations per
// frame without a hand-over.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "FrameTally.h"
#include "FullLevel.h"
#include "play/GamePlay.h"
#include "weapons/AS_Bullet.h"

namespace {

void BM_LevelScaling(benchmark::State& state) {
    FullLevel full(static_cast<int>(state.range(0)));
    for (int f = 0; f < 1200; ++f) full.Step();
    FrameTally tally;
    std::size_t bullets = 0;
    int cars = 0;
    for (auto _ : state) {
        tally.Step(full);
        cars += full.Count(1) + full.Count(2);
        // Counted after every 50th frame: the count walks every object.
        if ((tally.frames() - 1) % 50 == 0) bullets += full.engine().FindEvery<AS_Bullet>().size();
    }
    const std::int64_t frames = tally.frames();
    double n = static_cast<double>(frames);
    state.counters["slots"] = static_cast<double>(full.level().opponents.size());
    state.counters["cars_live_avg"] = cars / n;
    state.counters["bullets_live_avg"] =
        static_cast<double>(bullets) / static_cast<double>((frames + 49) / 50);
    state.counters["us_per_frame"] = tally.SecondsPerFrame() * 1e6;
    state.counters["allocations_per_quiet_frame"] = tally.AllocationsPerSteadyFrame();
}
BENCHMARK(BM_LevelScaling)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(600);

}  // namespace
