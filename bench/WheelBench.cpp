// The wheel colliders' costs in a scene of box cars driving round on a floor: wall time per
// fixed step, and heap allocations per step once the scene is steady (target: 0).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"

namespace {

constexpr float kStep = 0.02f;

// A 2 x 1 x 4 m car of 1500 kg with four wheels, its front wheels driving and steering.
void MakeCar(lf::Engine& engine, glm::vec3 at) {
    engine.BeginBatch();
    lf::SceneObject& root = engine.CreateObject("car");
    root.transform().SetPosition(at);
    root.Add<lf::BoxCollider>().size = {2, 1, 4};
    root.Add<lf::PhysicsBody>().mass = 1500;
    const std::array<glm::vec3, 4> corners{
        glm::vec3(-0.9f, -0.5f, 1.5f), glm::vec3(0.9f, -0.5f, 1.5f), glm::vec3(-0.9f, -0.5f, -1.5f),
        glm::vec3(0.9f, -0.5f, -1.5f)};
    for (int i = 0; i < 4; ++i) {
        lf::SceneObject& w = engine.CreateObject("wheel", &root.transform());
        w.transform().SetLocalPosition(corners[i]);
        auto& wheel = w.Add<lf::WheelCollider>();
        wheel.radius = 0.4f;
        if (i < 2) {
            wheel.motorTorque = 200;
            wheel.steerAngle = 10;
        }
    }
    engine.EndBatch();
}

void BM_WheelCarsStep(benchmark::State& state) {
    lf::Engine engine;
    lf::SceneObject& floor = engine.CreateObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.Add<lf::BoxCollider>().size = {2000, 1, 2000};
    int cars = static_cast<int>(state.range(0));
    for (int i = 0; i < cars; ++i) MakeCar(engine, {(i % 10) * 30.0f, 1.2f, (i / 10) * 30.0f});
    lf::PhysicsWorld& physics = engine.Get<lf::PhysicsWorld>();
    for (int i = 0; i < 50; ++i) physics.FixedStep(kStep);

    std::size_t before = AllocationCounter::Count();
    std::int64_t steps = 0;
    for (auto _ : state) {
        physics.FixedStep(kStep);
        ++steps;
    }
    state.counters["wheels"] = static_cast<double>(physics.wheelCount());
    state.counters["allocations_per_step"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_WheelCarsStep)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
