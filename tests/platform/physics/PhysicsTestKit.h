/*
 * Builds the boxes and listeners the physics tests share, and drives the engine by counted fixed
 * steps rather than by frames. MakeBox puts an object with a box collider into the world, Record
 * hangs a listener on it, and RunSteps turns the engine until the Stepper has counted enough
 * steps. A Recorder given that same Stepper stamps its lines with the count, so a test can compare
 * a whole journal with the step numbers it expects.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {

inline lf::BoxCollider& AddBox(lf::SceneObject& o, glm::vec3 size = glm::vec3(1),
                               bool trigger = false) {
    auto& box = o.Add<lf::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

inline lf::SceneObject& MakeBox(lf::Engine& engine, std::string name, glm::vec3 position,
                                glm::vec3 size = glm::vec3(1), bool trigger = false) {
    lf::SceneObject& o = engine.CreateObject(std::move(name));
    o.transform().SetPosition(position);
    AddBox(o, size, trigger);
    return o;
}

// Counts fixed steps and moves its object by `delta` in each one. Make it first, so its
// PhysicsStep runs before anyone else's.
class Stepper : public lf::Behaviour {
public:
    int steps = 0;
    glm::vec3 delta{0};
    void PhysicsStep() override {
        ++steps;
        if (delta != glm::vec3(0)) transform().Translate(delta, lf::Space::World);
    }
};

// The target comes from the stepper's own count, so the loop does not assume how many fixed steps
// one engine.Step() makes. The stepper has to be live in this engine, or the loop never ends.
inline void RunSteps(lf::Engine& engine, Stepper& stepper, int steps) {
    int until = stepper.steps + steps;
    while (stepper.steps < until) engine.Step();
}

// Writes every report its object hears as "<step> <object>:<report> <other object>".
class Recorder : public lf::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    const Stepper* clock = nullptr;
    std::vector<lf::Collision> collisions;
    std::function<void(lf::Collider&)> onEnter;

    void OnOverlapBegin(lf::Collider& other) override {
        // The line is written before the callback runs, so it stands even when onEnter destroys or
        // disables something.
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnOverlapStay(lf::Collider& other) override { Note("stay", other); }
    void OnOverlapEnd(lf::Collider& other) override { Note("exit", other); }
    void OnImpact(lf::Collision& collision) override {
        collisions.push_back(collision);
        Note("collide", *collision.collider);
    }

private:
    void Note(const char* what, lf::Collider& other) {
        if (!journal) return;
        std::string step = clock ? std::to_string(clock->steps) + " " : "";
        journal->push_back(step + object().name + ":" + what + " " + other.object().name);
    }
};

// The recorder keeps pointers to the journal and the clock, so both must stay alive as long as
// reports can arrive.
inline Recorder& Record(lf::SceneObject& o, std::vector<std::string>& journal,
                        const Stepper* clock = nullptr) {
    auto& r = o.Add<Recorder>();
    r.journal = &journal;
    r.clock = clock;
    return r;
}

}  // namespace physics_test
