// A level scene's frame cost, as figures measured within one run:
//  - headless (no drawing): the cost of one frame as a fraction of the 1/60 s it stands
//    for (ratio_to_real_time; below 1 runs faster than real time), and heap allocations
//    per steady frame (target 0);
//  - drawn: frames per second of the same scene at 1280×720 (run under xvfb-run for a
//    window on Xvfb; without a display it draws offscreen), and its heap allocations
//    per frame, drawing and screen UI included. The busy variant stands in for a level in
//    full swing: a dozen enemy cars on the four lanes in front of the camera.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include <sys/resource.h>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiSystem.h"
#include "platform/render/GlRenderer.h"
#include "platform/settings/Settings.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/VehicleTemplates.h"
#include "state/GameStatics.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of the whole process, the GL driver's threads included: on a shared machine
// it says what a frame costs better than the wall clock does.
double ProcessCpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

std::unique_ptr<lf::Engine> LevelEngine(std::unique_ptr<lf::Renderer> renderer) {
    GameStatics::ResetAll();
    lf::Services services;
    services.log = std::make_unique<lf::CapturedLog>();
    services.Provide<lf::Renderer>(std::move(renderer));
    auto engine = std::make_unique<lf::Engine>(std::move(services));
    static const GameContent content = std::get<GameContent>(GameContent::Load());
    RegisterGameScenes(engine->scenes(), content);
    engine->Get<lf::Settings>().SetInt("selectedGun", 5);
    engine->Get<lf::Settings>().SetInt("selectedLevel", 5);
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

// Twelve cars of every model, three deep on each lane between the player and the fog.
void FillTheLanes(lf::Engine& engine) {
    const auto& models = VehicleTemplates::Enemies();
    const float lanes[] = {-3.5f, -1.0f, 1.0f, 3.5f};
    for (int i = 0; i < 12; ++i) {
        float z = 150.0f + 19.0f * static_cast<float>(i / 4) + 4.0f * static_cast<float>(i % 2);
        engine.Instantiate(models[static_cast<std::size_t>(i) % models.size()],
                           {lanes[i % 4], 0.0f, z});
    }
    engine.StepFrames(10);
}

void BM_LevelFrameDrawn(benchmark::State& state) {
    lf::WindowOptions window;
    window.vsync = false;
    std::string error;
    auto made = lf::GlRenderer::Create(window);
    if (!made) {
        window.videoDriver = "offscreen";
        window.hidden = true;
        made = lf::GlRenderer::Create(window);
    }
    if (!made) {
        state.SkipWithError(("no OpenGL: " + made.error().message).c_str());
        return;
    }
    std::unique_ptr<lf::GlRenderer> renderer = std::move(*made);
    renderer->SetUiSource(
        [](lf::Engine& e, lf::UiDrawList& list) { e.Get<lf::UiSystem>().Collect(list); });
    lf::GlRenderer* gl = renderer.get();
    auto engine = LevelEngine(std::move(renderer));
    if (state.range(0) > 0) FillTheLanes(*engine);
    Clock::duration spent{};
    std::int64_t frames = 0;
    std::size_t allocations = 0;
    double cpu = 0;
    for (auto _ : state) {
        std::size_t before = AllocationCounter::Count();
        double cpu0 = ProcessCpuSeconds();
        auto t0 = Clock::now();
        engine->Step();
        gl->WaitForGpu();
        cpu +=
            ProcessCpuSeconds() - cpu0;  // a frame counts once it is drawn, not once it is queued
        spent += Clock::now() - t0;
        allocations += AllocationCounter::Count() - before;
        ++frames;
    }
    state.counters["frames_per_second"] =
        static_cast<double>(frames) / std::chrono::duration<double>(spent).count();
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["cpu_ms_per_frame"] = cpu * 1000.0 / static_cast<double>(frames);
    state.counters["draw_calls"] = gl->stats().drawCalls;
    state.counters["meshes_drawn"] = gl->stats().meshesDrawn;
    engine.reset();
    GameStatics::ResetAll();
}
// 0: the level as it is; 1: with the lanes full of cars.
BENCHMARK(BM_LevelFrameDrawn)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
