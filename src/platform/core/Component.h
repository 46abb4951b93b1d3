#pragma once

#include "platform/core/Object.h"

namespace lf {

class Engine;
class GameObject;
class Transform;

// Anything attached to a GameObject. The engine calls the lifecycle hooks below for
// every component; behaviours add the per-frame hooks on top.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active with all its parents.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

protected:
    friend class GameObject;
    friend class Engine;

    // On creation (the first time its object is active).
    virtual void Awake() {}
    // Whenever it becomes enabled on an active object, and when it stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Just before it goes away; only for components that were awoken.
    virtual void OnDestroy() {}

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    // Whether OnEnable was the last of OnEnable/OnDisable to run.
    bool enableReported_ = false;
    bool destroyed_ = false;
};

}  // namespace lf
