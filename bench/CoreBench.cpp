// The engine core's costs, each as a figure measured within one run:
//  - hook dispatch: the engine's cost per behaviour hook call, as a ratio to a bare
//    virtual call over the same objects (target: at most 1.5);
//  - routine resume: nanoseconds per resumed timed routine;
//  - heap allocations per frame in a steady scene (target: 0).
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tweener.h"
#include "scenes/GameScenes.h"
#include "state/GameStatics.h"

namespace {

using Clock = std::chrono::steady_clock;

class Counter : public lf::Behaviour {
public:
    int ticks = 0;
    void FrameStep() override { ++ticks; }
};

// Loop() is resumed every frame, while Waits() sleeps through most: 0.25 s is 15 frames at 60 per
// second.
class Looper : public lf::Behaviour {
public:
    lf::Routine Loop() {
        for (;;) co_await lf::NextFrame{};
    }
    lf::Routine Waits() {
        for (;;) co_await lf::Seconds{0.25};
    }
};

constexpr int kBehaviours = 2000;

double SecondsOf(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Steps a populated engine, an empty one and a bare loop in turn within each iteration, so a
// change in the machine's speed touches all three sums alike.
void BM_HookDispatchRatio(benchmark::State& state) {
    lf::Engine engine;
    std::vector<lf::Behaviour*> same;
    for (int i = 0; i < kBehaviours; ++i) same.push_back(&engine.CreateObject("c").Add<Counter>());
    // Untimed frames, so that first-frame work of the new objects stays out of the sums.
    engine.StepFrames(10);
    lf::Engine empty;
    empty.StepFrames(10);

    Clock::duration engineTime{}, emptyTime{}, bareTime{};
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine.Step();
        auto t1 = Clock::now();
        empty.Step();
        auto t2 = Clock::now();
        // Calling through the base pointer keeps this a virtual call on the very objects the
        // engine steps.
        for (lf::Behaviour* b : same) b->FrameStep();
        auto t3 = Clock::now();
        engineTime += t1 - t0;
        emptyTime += t2 - t1;
        bareTime += t3 - t2;
        ++frames;
    }
    // Per frame each behaviour gets FrameStep, LateFrameStep and 50/60 of a PhysicsStep.
    double hooksPerFrame = 2.0 + 50.0 / 60.0;
    // Taking off the empty engine's time leaves what the behaviours add. That is shared over 2000
    // × 2.83, about 5667 hooks a frame, though Counter overrides just FrameStep.
    double perHook =
        (SecondsOf(engineTime) - SecondsOf(emptyTime)) / (frames * kBehaviours * hooksPerFrame);
    double perBare = SecondsOf(bareTime) / (frames * kBehaviours);
    state.counters["ns_per_hook"] = perHook * 1e9;
    state.counters["ns_per_bare_virtual_call"] = perBare * 1e9;
    state.counters["dispatch_ratio"] = perHook / perBare;
}
BENCHMARK(BM_HookDispatchRatio)->Iterations(3000);

// Both engines hold the same number of Loopers, but only one has routines started, so the
// difference in time is the cost of resuming them, one resume per Looper per frame.
void BM_RoutineResume(benchmark::State& state) {
    lf::Engine engine;
    for (int i = 0; i < kBehaviours; ++i) {
        auto& l = engine.CreateObject("l").Add<Looper>();
        l.StartRoutine(l.Loop());
    }
    lf::Engine idle;
    for (int i = 0; i < kBehaviours; ++i) idle.CreateObject("l").Add<Looper>();
    engine.StepFrames(10);
    idle.StepFrames(10);
    Clock::duration busy{}, quiet{};
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine.Step();
        auto t1 = Clock::now();
        idle.Step();
        auto t2 = Clock::now();
        busy += t1 - t0;
        quiet += t2 - t1;
        ++frames;
    }
    state.counters["ns_per_resume"] =
        (SecondsOf(busy) - SecondsOf(quiet)) / (frames * kBehaviours) * 1e9;
}
BENCHMARK(BM_RoutineResume)->Iterations(2000);

// A steady scene: the launch scene with behaviours, timed waits and a running tween.
void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    // The statics outlive an engine, so they are reset before the scene is built and again after
    // the inner block has destroyed the engine.
    GameStatics::ResetAll();
    {
        lf::Engine engine;
        RegisterGameScenes(engine.scenes(), GameContent::Load().value());
        engine.LoadSceneNow("FirstScene");
        for (int i = 0; i < 50; ++i) {
            auto& l = engine.CreateObject("l").Add<Looper>();
            // Odd i resumes every frame and even i waits on time, 25 of each.
            l.StartRoutine(i % 2 ? l.Loop() : l.Waits());
            engine.CreateObject("c").Add<Counter>();
        }
        lf::SceneObject& mover = engine.CreateObject("mover");
        // One unit per second for a million seconds: the tween is still running when the 120 + 600
        // frames end, so its completion never falls in the count.
        engine.Get<lf::Tweener>().MoveTo(mover, {0, 0, 1e6f},
                                         {.time = 1e6f, .ease = lf::Ease::linear});
        // Scene start-up and the first growth of containers happen here, before the counter is
        // read.
        engine.StepFrames(120);
        std::size_t before = AllocationCounter::Count();
        std::int64_t frames = 0;
        for (auto _ : state) {
            engine.Step();
            ++frames;
        }
        // The right side of an assignment is evaluated first, so the allocation for this new
        // counter entry is not in the figure.
        state.counters["allocations_per_frame"] =
            static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames);
    }
    GameStatics::ResetAll();
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Iterations(600);

}  // namespace
