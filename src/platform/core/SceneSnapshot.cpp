/*
 * Turns the live scene into JSON by walking down from each root object, with children nested
 * inside their parent. Components appear by class name alone, which ClassName takes from the
 * runtime type through the C++ ABI demangler.
 */
#include "platform/core/SceneSnapshot.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"

namespace lf {

std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free; on failure it is null and the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // For lf::Transform the last :: is at 2, so the name starts at 4.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace {
nlohmann::ordered_json Snapshot(const SceneObject& o) {
    nlohmann::ordered_json j;
    j["name"] = o.name;
    j["tag"] = o.tag;
    j["active"] = o.activeFlag();
    glm::vec3 p = o.transform().position();
    j["position"] = {p.x, p.y, p.z};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& c : o.components()) components.push_back(ClassName(*c));
    j["components"] = components;
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const Transform* child : o.transform().children())
        children.push_back(Snapshot(child->object()));
    j["children"] = children;
    return j;
}
}  // namespace

nlohmann::ordered_json SnapshotObjects(const Engine& engine) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const SceneObject* root : engine.RootObjects()) out.push_back(Snapshot(*root));
    return out;
}

}  // namespace lf
