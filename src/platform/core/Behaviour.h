#pragma once

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace lf {

class Collider;
struct Collision;
class SceneObject;
class Template;

// The base of every game class. The engine calls the hooks in the frame order of the
// engine (see Engine::Step); within a phase, behaviours run in creation order.
class Behaviour : public Component {
public:
    // Starts a timed routine owned by this behaviour (runs at once until its first wait).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines();

    bool started() const { return started_; }
    Behaviour* AsBehaviour() final { return this; }

    // Before its first FrameStep.
    virtual void StartStep() {}
    // Every 0.02 s of game time, before physics.
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void LateFrameStep() {}

    // Physics reports, once per fixed step, on both objects involved.
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    virtual void OnImpact(Collision& /*collision*/) {}

    // The pointer (or a finger) pressed, dragged or released on this object's collider.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    // A scene finished loading; sent to every behaviour, kept ones included.
    virtual void OnSceneLoaded(std::string_view /*sceneName*/) {}

protected:
    // Shorthands for the engine's services.
    void Log(std::string_view line) const;
    SceneObject& Spawn(const Template& prefab, glm::vec3 position,
                       glm::quat rotation = glm::quat(1, 0, 0, 0)) const;
    void Destroy(SceneObject& object, float delay = 0) const;

private:
    friend class Engine;
    friend class SceneObject;
    // Started, enabled, on an active object and not being destroyed: the per-frame
    // hooks run. Kept up to date on every change so dispatch tests one flag.
    void RefreshRunnable();

    bool started_ = false;
    // Where it last was in the engine's behaviour list: where a search for it starts.
    std::size_t listSlot_ = 0;
    bool startQueued_ = false;
    bool runnable_ = false;
};

}  // namespace lf
