/*
 * Holds named scene builders in a vector whose order gives the scene indices.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Engine;

// Scenes by name and by build position (the order they were registered in).
class SceneRegistry {
public:
    using Builder = std::function<void(Engine&)>;

    void Register(std::string name, Builder build);
    bool Has(std::string_view name) const { return IndexOf(name).has_value(); }
    std::optional<int> IndexOf(std::string_view name) const;
    // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it too.
    const std::string& NameAt(int index) const { return scenes_.at(index).name; }
    int Count() const { return static_cast<int>(scenes_.size()); }
    // Points into scenes_: a later Register may move or replace the builder it refers to.
    const Builder& BuilderOf(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    std::vector<Entry> scenes_;
};

}  // namespace lf
