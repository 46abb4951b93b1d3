// A level's first drawn frame, loaded straight away or after the main menu's warm-up (its
// frames behind the black cover, which make every shading program ready, as a launch does):
//  - ms_first_frame: the frame's wall time, GPU wait included;
//  - programs_built: shading programs that frame had to build first (target after the
//    menu: 0).
// Each iteration opens a fresh renderer, so every program starts unbuilt.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "DrawnRenderer.h"
#include "platform/core/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/settings/Settings.h"
#include "presentation/ShaderDatabase.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "state/GameStatics.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_FirstLevelFrameDrawn(benchmark::State& state) {
    const bool warmed = state.range(0) > 0;
    double spentMs = 0;
    int built = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto made = MakeDrawnRenderer(true);
        if (!made) {
            state.SkipWithError(("no OpenGL: " + made.error().message).c_str());
            return;
        }
        lf::GlRenderer* gl = made->get();
        GameStatics::ResetAll();
        lf::Services services;
        services.log = std::make_unique<lf::CapturedLog>();
        services.Provide<lf::Renderer>(std::move(*made));
        auto engine = std::make_unique<lf::Engine>(std::move(services));
        static const GameContent content = GameContent::Load().value();
        RegisterGameScenes(engine->scenes(), content);
        engine->Get<lf::Settings>().SetInt("selectedGun", 5);
        engine->Get<lf::Settings>().SetInt("selectedLevel", 5);
        if (warmed) {
            engine->LoadSceneNow("FirstScene");
            engine->Step();
            // The warm-up is done when the cover starts to fade.
            const ShaderDatabase* warmUp = engine->FindFirst<ShaderDatabase>();
            for (int frame = 0; frame < 300 && warmUp && warmUp->cookShadersObject.Get() &&
                                warmUp->cookShadersCover->GetColor("_TintColor").a >= 1;
                 ++frame)
                engine->Step();
            gl->WaitForGpu();
        }
        engine->LoadSceneNow("Level_5");
        state.ResumeTiming();

        auto t0 = Clock::now();
        engine->Step();
        gl->WaitForGpu();
        spentMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        built += gl->stats().programsBuilt;
        ++frames;

        state.PauseTiming();
        engine.reset();
        GameStatics::ResetAll();
        state.ResumeTiming();
    }
    state.counters["ms_first_frame"] = spentMs / frames;
    state.counters["programs_built"] = static_cast<double>(built) / frames;
}
// 0: the level loaded straight away; 1: after the main menu's warm-up.
BENCHMARK(BM_FirstLevelFrameDrawn)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
