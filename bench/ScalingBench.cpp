// How a level's frame grows with what is live in it: the largest level in full swing
// (FullLevel) with 1, 2, 4 and 8 times its enemy slots and its gun's fire rate. Each run
// reports its cost per frame and the cars and bullets that were live, so the growth can be
// read against them (it should be no faster than linear), and its heap allocations per
// frame without a hand-over.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "FullLevel.h"
#include "play/GamePlay.h"
#include "weapons/AS_Bullet.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_LevelScaling(benchmark::State& state) {
    FullLevel full(static_cast<int>(state.range(0)));
    for (int f = 0; f < 1200; ++f) full.Step();
    Clock::duration spent{};
    std::int64_t frames = 0;
    std::size_t quietFrames = 0, quietAllocations = 0, bullets = 0;
    int cars = 0;
    for (auto _ : state) {
        int handOvers = full.HandOversDue();
        std::size_t before = AllocationCounter::Count();
        auto t0 = Clock::now();
        full.Step();
        spent += Clock::now() - t0;
        if (handOvers == 0) ++quietFrames, quietAllocations += AllocationCounter::Count() - before;
        cars += full.Count(1) + full.Count(2);
        if (frames % 50 == 0) bullets += full.engine().FindEvery<AS_Bullet>().size();
        ++frames;
    }
    double n = static_cast<double>(frames);
    state.counters["slots"] = static_cast<double>(full.level().opponents.size());
    state.counters["cars_live_avg"] = cars / n;
    state.counters["bullets_live_avg"] =
        static_cast<double>(bullets) / static_cast<double>((frames + 49) / 50);
    state.counters["us_per_frame"] = std::chrono::duration<double>(spent).count() * 1e6 / n;
    state.counters["allocations_per_quiet_frame"] =
        quietFrames ? quietAllocations / static_cast<double>(quietFrames) : 0.0;
}
BENCHMARK(BM_LevelScaling)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(600);

}  // namespace
