#pragma once

#include "platform/core/Object.h"

namespace lf {

class Behaviour;
class Engine;
class SceneObject;
class Transform;

// Anything attached to a SceneObject. The engine calls the lifecycle hooks below for
// every component; behaviours add the per-frame hooks on top.
class Component : public Object {
public:
    SceneObject& object() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active with all its parents.
    bool runningInScene() const;

    template <class T>
    T* Find() const;

    // This component as a behaviour, or null: what the engine asks of every component on its
    // busiest paths, where a type search would cost.
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    friend class SceneObject;
    friend class Engine;
    friend class SpawnPool;

    // On creation (the first time its object is active).
    virtual void SetUp() {}
    // Whenever it becomes enabled on an active object, and when it stops being so.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Just before it goes away; only for components that were awoken.
    virtual void OnRemoved() {}
    // Once, on a copy a pool makes ahead of play, before it ever wakes: makes room for what
    // the first run would otherwise allocate mid-game. It shows, moves and draws nothing.
    virtual void Prepare() {}

private:
    SceneObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    // Whether OnEnabled was the last of OnEnabled/OnDisabled to run.
    bool enableReported_ = false;
    bool destroyed_ = false;
};

}  // namespace lf
