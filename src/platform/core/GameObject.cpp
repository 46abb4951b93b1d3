/*
 * Gives each object a transform as its first component, hands added components to the engine, and
 * pushes active-state changes down the transform tree. An object is active in the hierarchy only
 * when its own flag and its parent's combined state are both true, so one flag change can flip a
 * whole subtree.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace lf {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine) {
    // The transform goes into the list directly, not through Attach, so the engine gets no
    // ComponentAdded call during construction.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    transform->awoken_ = true;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(&c)) engine_->OnBehaviourAdded(*b);
    engine_->ComponentAdded(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        engine_->ReportActive(*this, now);
    }
    for (Transform* child : transform_->children()) child->gameObject().RefreshActive(now);
}

}  // namespace lf
