#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "PhysicsTestKit.h"
#include "platform/physics/WheelCollider.h"

namespace physics_test {

// A 2 x 1 x 4 m box car of 1500 kg with a wheel under each corner, standing on a wide floor
// whose top is at y = 0.
struct WheelCar {
    static constexpr float kMass = 1500;
    static constexpr float kHalfHeight = 0.5f;

    lf::PhysicsBody* body = nullptr;
    // Front left, front right, rear left, rear right.
    std::array<lf::WheelCollider*, 4> wheels{};

    lf::WheelCollider& frontLeft() const { return *wheels[0]; }
    lf::WheelCollider& frontRight() const { return *wheels[1]; }

    // Where the car's middle sits once the springs are at their target.
    float restHeight() const {
        const lf::WheelCollider& w = *wheels[0];
        return w.radius + w.suspensionDistance * (1 - w.suspensionSpring.targetPosition) +
               kHalfHeight;
    }
    void SetMotor(float frontTorque, float rearTorque = 0) {
        for (int i = 0; i < 4; ++i) wheels[i]->motorTorque = i < 2 ? frontTorque : rearTorque;
    }
    void SetBrake(float torque) {
        for (lf::WheelCollider* w : wheels) w->brakeTorque = torque;
    }
    void SetSteer(float degrees) {
        wheels[0]->steerAngle = degrees;
        wheels[1]->steerAngle = degrees;
    }
};

inline lf::SceneObject& MakeFloor(lf::Engine& engine) {
    return MakeBox(engine, "floor", {0, -0.5f, 0}, {1000, 1, 1000});
}

// `configure` sets up each wheel before the car joins the world.
template <class Configure>
WheelCar MakeWheelCar(lf::Engine& engine, glm::vec3 position, Configure configure) {
    WheelCar car;
    engine.BeginBatch();
    lf::SceneObject& root = engine.CreateObject("car");
    root.transform().SetPosition(position);
    AddBox(root, {2, 2 * WheelCar::kHalfHeight, 4});
    car.body = &root.Add<lf::PhysicsBody>();
    car.body->mass = WheelCar::kMass;
    const std::array<glm::vec3, 4> corners{
        glm::vec3(-0.9f, -0.5f, 1.5f), glm::vec3(0.9f, -0.5f, 1.5f), glm::vec3(-0.9f, -0.5f, -1.5f),
        glm::vec3(0.9f, -0.5f, -1.5f)};
    const std::array<const char*, 4> names{"frontLeft", "frontRight", "rearLeft", "rearRight"};
    for (int i = 0; i < 4; ++i) {
        lf::SceneObject& w = engine.CreateObject(names[i], &root.transform());
        w.transform().SetLocalPosition(corners[i]);
        auto& wheel = w.Add<lf::WheelCollider>();
        wheel.radius = 0.4f;
        wheel.suspensionDistance = 0.3f;
        configure(wheel);
        car.wheels[i] = &wheel;
    }
    engine.EndBatch();
    return car;
}

inline WheelCar MakeWheelCar(lf::Engine& engine, glm::vec3 position) {
    return MakeWheelCar(engine, position, [](lf::WheelCollider&) {});
}

}  // namespace physics_test
