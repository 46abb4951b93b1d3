#include "platform/settings/MemorySettings.h"

namespace lf {

std::optional<Settings::Value> MemorySettings::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemorySettings::Set(std::string_view key, Value value) {
    // A key written again (a gun's bullet total, every shot) makes no new key.
    if (auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
        return;
    }
    values_.emplace(std::string(key), std::move(value));
}

std::vector<Settings::Entry> MemorySettings::All() const {
    std::vector<Entry> out;
    for (const auto& [k, v] : values_) out.push_back({k, v});
    return out;
}

}  // namespace lf
