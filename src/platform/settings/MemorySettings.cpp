#include "platform/settings/MemorySettings.h"

namespace lf {

std::optional<Settings::Value> MemorySettings::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemorySettings::Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

std::vector<Settings::Entry> MemorySettings::All() const {
    std::vector<Entry> out;
    for (const auto& [k, v] : values_) out.push_back({k, v});
    return out;
}

}  // namespace lf
