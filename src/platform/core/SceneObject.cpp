/*
 * Sets up an object with its transform as first component, registers later components with the
 * engine, and keeps the combined active state in step with the object's own flag and its
 * ancestors.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace lf {

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    transform->awoken_ = true;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner pointer and the list entry are in place before the engine is told, so its calls
    // find the component already on its object.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (auto* b = c.AsBehaviour()) engine_->OnBehaviourAdded(*b);
    engine_->ComponentAdded(*this);
}

void SceneObject::SetActiveFlag(bool active) {
    if (activeFlag_ == active) return;
    activeFlag_ = active;
    Transform* parent = transform_->parent();
    RefreshActive(parent ? parent->object().activeInScene() : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    // Setting the flag under an inactive parent gives false && true, so nothing changes and
    // nothing is reported until the parent turns active.
    bool now = parentActive && activeFlag_;
    if (now != activeInScene_) {
        activeInScene_ = now;
        engine_->ReportActive(*this, now);
    }
    for (Transform* child : transform_->children()) child->object().RefreshActive(now);
}

}  // namespace lf
