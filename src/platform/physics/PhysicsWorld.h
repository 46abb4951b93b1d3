#pragma once

namespace lf {

class Engine;

// Placeholder until the physics module lands.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    // One fixed step: sync colliders from transforms, simulate, report contacts.
    void FixedStep(float /*dt*/) {}

private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace lf
