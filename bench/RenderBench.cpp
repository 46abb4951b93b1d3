// The renderer's costs on this machine's GL (llvmpipe when there is no GPU), 1280×720:
//  - frames per second for a road, a sun, a sky and a few hundred lit boxes, with a
//    screen UI on top (target: far above 60);
//  - heap allocations per frame once the scene is steady (target: 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace {

std::unique_ptr<lf::Engine> MakeBoxScene(int boxes, int msaa, std::string& error) {
    lf::WindowOptions options;
    options.hidden = true;
    options.msaaSamples = msaa;
    auto made = lf::GlRenderer::Create(options);
    if (!made) {
        error = made.error().message;
        return nullptr;
    }
    std::unique_ptr<lf::GlRenderer> renderer = std::move(*made);
    renderer->SetKeepLastFrame(false);
    renderer->SetUiSource([](lf::Engine&, lf::UiDrawList& list) {
        for (int i = 0; i < 20; ++i) {
            lf::UiQuad q;
            q.rect = {20.0f + i * 60.0f, 20, 50, 50};
            q.color = {1, 1, 1, 0.8f};
            q.radialFill = i % 2 ? 0.6f : 1.0f;
            list.quads.push_back(q);
        }
    });
    lf::Services services;
    services.Provide<lf::Renderer>(std::move(renderer));
    auto engine = std::make_unique<lf::Engine>(std::move(services));

    lf::SceneObject& camera = engine->CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 6, -12});
    camera.transform().SetEulerAngles({15, 0, 0});
    camera.Add<lf::Camera>();
    lf::SceneObject& sun = engine->CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.Add<lf::Light>();

    auto road = std::make_shared<const lf::Mesh>(lf::Primitives::Plane(16, 400, 4, 40));
    engine->CreateObject("Road").Add<lf::MeshDrawer>(
        road, std::make_shared<lf::Material>(glm::vec4(0.35f, 0.36f, 0.4f, 1)));
    auto box = std::make_shared<const lf::Mesh>(lf::Primitives::Box({1.6f, 1.2f, 3}));
    std::shared_ptr<lf::Material> paints[8];
    for (int i = 0; i < 8; ++i)
        paints[i] = std::make_shared<lf::Material>(
            glm::vec4(0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.4f + 0.05f * (i % 3), 1));
    for (int i = 0; i < boxes; ++i) {
        lf::SceneObject& o = engine->CreateObject("Car");
        o.transform().SetPosition({-6.0f + 4.0f * (i % 4), 0.6f, 4.0f + 1.2f * (i / 4)});
        o.Add<lf::MeshDrawer>(box, paints[i % 8]);
    }
    return engine;
}

void BM_RenderBoxes(benchmark::State& state) {
    std::string error;
    auto engine =
        MakeBoxScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), error);
    if (!engine) {
        state.SkipWithError(("no GL: " + error).c_str());
        return;
    }
    auto& renderer = static_cast<lf::GlRenderer&>(engine->Get<lf::Renderer>());
    for (int i = 0; i < 30; ++i) renderer.Render(*engine);
    std::size_t before = AllocationCounter::Count();
    std::int64_t frames = 0;
    for (auto _ : state) {
        renderer.Render(*engine);
        // Each frame is timed to its end on the GPU, not just to its hand-over.
        renderer.WaitForGpu();
        ++frames;
    }
    double allocations = static_cast<double>(AllocationCounter::Count() - before);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocations_per_frame"] = allocations / static_cast<double>(frames);
}
// Boxes, multisampling (-1: as the renderer picks for this machine's GL).
BENCHMARK(BM_RenderBoxes)
    ->Args({300, -1})
    ->Args({300, 4})
    ->Args({1000, -1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
