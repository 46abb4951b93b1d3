#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectAllocator.h"
#include "platform/core/Transform.h"

namespace lf {

class SpawnPool;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform and the
// components attached to it. Made and owned by the engine.
class SceneObject : public Object {
public:
    using ComponentList =
        std::vector<std::unique_ptr<Component>, ObjectAllocator<std::unique_ptr<Component>>>;

    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Engine& engine() const { return *engine_; }
    Transform& transform() const { return *transform_; }

    bool activeFlag() const { return activeFlag_; }
    bool activeInScene() const { return activeInScene_; }
    void SetActiveFlag(bool active);
    bool HasTag(std::string_view t) const { return tag == t; }
    // Marked for destruction this frame; gone at the end of it.
    bool destroyPending() const { return destroyPending_; }
    bool persistent() const { return persistent_; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* Find() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
        return out;
    }
    // Calls `visit` with each live component of type T, in order, without making a list:
    // for paths that run every frame.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !components_[i]->destroyed_)
                visit(*t);
    }
    // This object first, then its children depth first.
    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInScene_) return nullptr;
        if (T* t = Find<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->object().FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* FindInParents() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->object().Find<T>()) return c;
        return nullptr;
    }

    const ComponentList& components() const { return components_; }

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class SpawnPool;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInScene_) return;
        ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
        for (Transform* child : transform_->children())
            child->object().CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInScene below a changed parent and reports the changes.
    void RefreshActive(bool parentActive);

    Engine* engine_;
    Transform* transform_ = nullptr;
    ComponentList components_;
    bool activeFlag_ = true;
    bool activeInScene_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    // The pool a copy belongs to, and its place there: its destroy parks it instead.
    Ref<SpawnPool> pool_;
    std::size_t poolIndex_ = 0;
    // Where it last was in the engine's object list: where a search for it starts.
    std::size_t listSlot_ = 0;
};

template <class T>
T* Component::Find() const {
    return gameObject_->Find<T>();
}

}  // namespace lf
