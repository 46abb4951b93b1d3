#pragma once

#include <functional>
#include <string>
#include <utility>

namespace lf {

class GameObject;

// A template: a named builder that fills a fresh root object with its children,
// components and their scene values. Engine::Instantiate makes a copy; Awake runs
// for the whole copy once it is built.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const { build_(root); }

private:
    std::string name_;
    Builder build_;
};

}  // namespace lf
