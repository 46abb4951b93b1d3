#pragma once

#include <functional>
#include <string>
#include <utility>

namespace lf {

class SceneObject;

// A template: a named builder that fills a fresh root object with its children,
// components and their scene values. Engine::Spawn makes a copy; SetUp runs
// for the whole copy once it is built.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    void Build(SceneObject& root) const { build_(root); }

private:
    std::string name_;
    Builder build_;
};

}  // namespace lf
