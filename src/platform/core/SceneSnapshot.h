#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lf {

class Engine;
class Component;

// The object tree as JSON: [{"name", "tag", "active", "position": [x, y, z] (world),
// "components": [class names], "children": [...]}, ...], roots in creation order.
nlohmann::ordered_json SnapshotObjects(const Engine& engine);
// The class name of a component without its namespace ("Transform", "Monitor").
std::string ClassName(const Component& component);

}  // namespace lf
