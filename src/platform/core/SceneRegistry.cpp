/*
 * Keeps scene builders in a vector and finds them by a linear name search, so an entry's place in
 * the vector is its build position.
 */
#include "platform/core/SceneRegistry.h"

#include <stdexcept>

namespace lf {

void SceneRegistry::Register(std::string name, Builder build) {
    // Registering a known name swaps just its builder, so its position and those of the other
    // scenes stay put.
    for (Entry& e : scenes_)
        if (e.name == name) {
            e.build = std::move(build);
            return;
        }
    scenes_.push_back({std::move(name), std::move(build)});
}

std::optional<int> SceneRegistry::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

const SceneRegistry::Builder& SceneRegistry::BuilderOf(std::string_view name) const {
    auto index = IndexOf(name);
    if (!index) throw std::out_of_range("no scene named " + std::string(name));
    return scenes_[*index].build;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : scenes_) names.push_back(e.name);
    return names;
}

}  // namespace lf
