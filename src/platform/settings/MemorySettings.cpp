#include "platform/settings/MemorySettings.h"

namespace lf {

std::optional<Settings::Value> MemorySettings::Find(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemorySettings::Set(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void MemorySettings::DeleteAll() {
    values_.clear();
}

std::vector<Settings::Entry> MemorySettings::All() const {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

}  // namespace lf
