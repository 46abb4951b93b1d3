#include "state/SettingOverride.h"

#include <charconv>
#include <cmath>

#include "state/StoredKeys.h"

namespace {
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::variant<SettingOverride, std::string> ParseSettingOverride(std::string_view assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return "--set expects KEY=VALUE, got '" + std::string(assignment) + "'";
    std::string_view key = assignment.substr(0, eq);
    std::string_view text = assignment.substr(eq + 1);
    auto spec = StoredKeys::Lookup(key);
    if (!spec) return "--set: '" + std::string(key) + "' is not a setting the game stores";
    switch (spec->type) {
        case StoredKeys::Type::Int: {
            int v = 0;
            if (!ParseNumber(text, v))
                return "--set: " + std::string(key) + " takes a whole number, got '" +
                       std::string(text) + "'";
            return SettingOverride{std::string(key), v};
        }
        case StoredKeys::Type::Float: {
            float v = 0;
            if (!ParseNumber(text, v) || !std::isfinite(v))
                return "--set: " + std::string(key) + " takes a number, got '" + std::string(text) +
                       "'";
            return SettingOverride{std::string(key), v};
        }
        case StoredKeys::Type::String: return SettingOverride{std::string(key), std::string(text)};
    }
    return "--set: unsupported key type";
}
