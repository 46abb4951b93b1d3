/*
 * Layers typed getters over a store's Find: each goes through Read, which lets the read rule
 * replace or reject the stored value, then checks the type.
 */
#include "platform/settings/Settings.h"

#include "platform/settings/MemorySettings.h"

namespace lf {

std::unique_ptr<Settings> Settings::CreateDefault() {
    return std::make_unique<MemorySettings>();
}

std::optional<Settings::Value> Settings::Read(std::string_view key) const {
    std::optional<Value> value = Find(key);
    // An absent key never reaches the rule, so the rule cannot supply a value for one.
    if (!value || !readRule_) return value;
    return readRule_(key, *value);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    auto value = Read(key);
    if (value && std::holds_alternative<int>(*value)) return std::get<int>(*value);
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    auto value = Read(key);
    // Types are not converted: an int 3 stored here gives the fallback, not 3.0.
    if (value && std::holds_alternative<float>(*value)) return std::get<float>(*value);
    return fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    auto value = Read(key);
    if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
    return std::string(fallback);
}

}  // namespace lf
