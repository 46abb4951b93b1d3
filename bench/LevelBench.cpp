// A level scene's frame cost, as figures measured within one run:
//  - headless (no drawing): the cost of one frame as a fraction of the 1/60 s it stands
//    for (ratio_to_real_time; below 1 runs faster than real time), and heap allocations
//    per steady frame (target 0);
//  - drawn: frames per second of the same scene at 1280×720 (run under xvfb-run for a
//    window on Xvfb; without a display it draws offscreen), and its heap allocations
//    per frame, drawing and screen UI included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "state/GameStatics.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<lf::Engine> LevelEngine(std::unique_ptr<lf::Renderer> renderer) {
    GameStatics::ResetAll();
    lf::Services services;
    services.log = std::make_unique<lf::CapturedLog>();
    services.renderer = std::move(renderer);
    auto engine = std::make_unique<lf::Engine>(std::move(services));
    static const GameContent content = GameContent::Load().value();
    RegisterGameScenes(engine->scenes(), content);
    engine->settings().SetInt("selectedGun", 5);
    engine->settings().SetInt("selectedLevel", 5);
    engine->LoadSceneNow("FirstScene");
    engine->Step();
    engine->LoadSceneNow("Level_5");
    engine->StepFrames(120);
    return engine;
}

void BM_LevelFrameHeadless(benchmark::State& state) {
    auto engine = LevelEngine(nullptr);
    std::size_t allocations = 0;
    Clock::duration spent{};
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::size_t before = AllocationCounter::Count();
        auto t0 = Clock::now();
        engine->Step();
        spent += Clock::now() - t0;
        allocations += AllocationCounter::Count() - before;
        ++frames;
    }
    double perFrame = std::chrono::duration<double>(spent).count() / static_cast<double>(frames);
    state.counters["ratio_to_real_time"] = perFrame * 60.0;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    engine.reset();
    GameStatics::ResetAll();
}
BENCHMARK(BM_LevelFrameHeadless)->Iterations(3000);

void BM_LevelFrameDrawn(benchmark::State& state) {
    lf::WindowOptions window;
    window.vsync = false;
    std::string error;
    auto renderer = lf::GlRenderer::Create(window, error);
    if (!renderer) {
        window.videoDriver = "offscreen";
        window.hidden = true;
        renderer = lf::GlRenderer::Create(window, error);
    }
    if (!renderer) {
        state.SkipWithError(("no OpenGL: " + error).c_str());
        return;
    }
    renderer->SetUiSource(lf::UiSystem::Collect);
    lf::GlRenderer* gl = renderer.get();
    auto engine = LevelEngine(std::move(renderer));
    Clock::duration spent{};
    std::int64_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = AllocationCounter::Count();
        auto t0 = Clock::now();
        engine->Step();
        gl->WaitForGpu();  // a frame counts once it is drawn, not once it is queued
        spent += Clock::now() - t0;
        allocations += AllocationCounter::Count() - before;
        ++frames;
    }
    state.counters["frames_per_second"] =
        static_cast<double>(frames) / std::chrono::duration<double>(spent).count();
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    engine.reset();
    GameStatics::ResetAll();
}
BENCHMARK(BM_LevelFrameDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
