// A level scene's frame cost, as figures measured within one run:
//  - headless (no drawing): the cost of one frame as a fraction of the 1/60 s it stands
//    for (ratio_to_real_time; below 1 runs faster than real time), and heap allocations
//    per steady frame (target 0);
//  - a full level in play (the largest level, every slot on the road, enemies approaching,
//    engaged and ramming): frame cost against real time, CPU per frame, allocations per
//    frame and per frame without a hand-over or a kill;
//  - one look-ahead of an enemy (up to three short rays through the physics world);
//  - drawn: frames per second of the same scene at 1280×720 (run under xvfb-run for a
//    window on Xvfb; without a display it draws offscreen), and its heap allocations
//    per frame, drawing and screen UI included (target: 60 or more on two cores under
//    Mesa's software rasteriser). The busy variant stands in for a level in full swing:
//    a dozen enemy cars on the four lanes in front of the camera; the dialog variant has
//    the low-ammo dialog's dimmed cover and card over the whole view.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include <sys/resource.h>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "DrawnRenderer.h"
#include "FrameTally.h"
#include "FullLevel.h"
#include "opponents/EnemyCollision.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/GlRenderer.h"
#include "platform/settings/Settings.h"
#include "play/GamePlay.h"
#include "play/PlayerHealth.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/VehicleTemplates.h"
#include "state/GameStatics.h"
#include "state/StoredKeys.h"
#include "weapons/AS_Bullet.h"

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

// `bullets`: how many the selected gun has in store; with none, the level opens on its
// low-ammo dialog.
std::unique_ptr<lf::Engine> LevelEngine(std::unique_ptr<lf::Renderer> renderer, int bullets = 0) {
    GameStatics::ResetAll();
    lf::Services services;
    services.log = std::make_unique<lf::CapturedLog>();
    services.Provide<lf::Renderer>(std::move(renderer));
    auto engine = std::make_unique<lf::Engine>(std::move(services));
    static const GameContent content = GameContent::Load().value();
    RegisterGameScenes(engine->scenes(), content);
    engine->Get<lf::Settings>().SetInt("selectedGun", 5);
    engine->Get<lf::Settings>().SetInt("selectedLevel", 5);
    if (bullets > 0) {
        engine->Get<lf::Settings>().SetInt(StoredKeys::availableBullets(5), bullets);
        engine->Get<lf::Settings>().SetInt(StoredKeys::clipSize(5), 30);
    }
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

// The largest level in full swing (FullLevel); its quiet frames are FrameTally's steady ones.
void BM_FullLevelInPlay(benchmark::State& state) {
    FullLevel full;
    for (int f = 0; f < 1200; ++f) full.Step();
    GamePlay& level = full.level();
    PlayerHealth* health = full.health();
    FrameTally tally;
    int approaching = 0, engaged = 0;
    float healthBefore = health ? health->currentHealth : 0;
    int killsBefore = GamePlay::deadEnemies;
    for (auto _ : state) {
        tally.Step(full);
        approaching += full.Count(1);
        engaged += full.Count(2);
    }
    const auto frames = static_cast<double>(tally.frames());
    double perFrame = tally.SecondsPerFrame();
    state.counters["slots"] = static_cast<double>(level.opponents.size());
    state.counters["approaching_avg"] = approaching / frames;
    state.counters["engaged_avg"] = engaged / frames;
    state.counters["ratio_to_real_time"] = perFrame * 60.0;
    state.counters["cpu_us_per_frame"] = perFrame * 1e6;
    state.counters["allocations_per_frame"] = tally.AllocationsPerFrame();
    state.counters["allocations_per_quiet_frame"] = tally.AllocationsPerSteadyFrame();
    // Rams taking health and shots killing cars: contacts and deaths are happening.
    state.counters["player_health_lost"] = health ? healthBefore - health->currentHealth : 0;
    state.counters["kills"] = GamePlay::deadEnemies - killsBefore;
    state.counters["bullets_in_flight"] =
        static_cast<double>(full.engine().FindEvery<AS_Bullet>().size());
}
BENCHMARK(BM_FullLevelInPlay)->Iterations(3000);

// One ray of an enemy's look-ahead, through the physics world of a level in play.
void BM_LookAheadRay(benchmark::State& state) {
    auto engine = LevelEngine(nullptr);
    GamePlay& level = *GamePlay::delegateObj;
    const Vehicle* car = nullptr;
    for (const Vehicle& v : level.opponents)
        if (v.tag != 0) car = &v;
    if (!car) {
        state.SkipWithError("no enemy on the road");
        return;
    }
    glm::vec3 from = car->body->position() - glm::vec3(0, 0, 1);
    lf::PhysicsWorld& physics = engine->Get<lf::PhysicsWorld>();
    for (auto _ : state) benchmark::DoNotOptimize(physics.CastRay(from, {0, 0, 1}, 5.4f));
    engine.reset();
    GameStatics::ResetAll();
}
BENCHMARK(BM_LookAheadRay);

// A whole look-ahead: three rays when nothing is ahead.
void BM_LookAhead(benchmark::State& state) {
    auto engine = LevelEngine(nullptr);
    GamePlay& level = *GamePlay::delegateObj;
    EnemyCollision* look = nullptr;
    for (const Vehicle& v : level.opponents)
        if (v.tag != 0) look = v.body->object().Find<EnemyCollision>();
    if (!look) {
        state.SkipWithError("no enemy on the road");
        return;
    }
    for (auto _ : state) {
        look->HandleRaycastCollision();
        benchmark::DoNotOptimize(look->enmActiveFlag);
    }
    engine.reset();
    GameStatics::ResetAll();
}
BENCHMARK(BM_LookAhead);

// Twelve cars of every model, three deep on each lane between the player and the fog.
void FillTheLanes(lf::Engine& engine) {
    static const GameContent content = GameContent::Load().value();
    const auto& kinds = content.enemies.kinds();
    const float lanes[] = {-3.5f, -1.0f, 1.0f, 3.5f};
    for (int i = 0; i < 12; ++i) {
        float z = 150.0f + 19.0f * static_cast<float>(i / 4) + 4.0f * static_cast<float>(i % 2);
        engine.Spawn(VehicleTemplates::Enemy(kinds[static_cast<std::size_t>(i) % kinds.size()]),
                     {lanes[i % 4], 0.0f, z});
    }
    engine.StepFrames(10);
}

void BM_LevelFrameDrawn(benchmark::State& state) {
    auto made = MakeDrawnRenderer();
    if (!made) {
        state.SkipWithError(("no OpenGL: " + made.error().message).c_str());
        return;
    }
    std::unique_ptr<lf::GlRenderer> renderer = std::move(*made);
    lf::GlRenderer* gl = renderer.get();
    auto engine = LevelEngine(std::move(renderer), state.range(0) < 2 ? 600 : 0);
    if (state.range(0) == 1) FillTheLanes(*engine);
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
// 0: the level in play; 1: with the lanes full of cars; 2: under the low-ammo dialog, whose
// dimmed cover and card lie over the whole view.
BENCHMARK(BM_LevelFrameDrawn)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
