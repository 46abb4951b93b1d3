#include "state/SettingOverride.h"

#include <charconv>
#include <cmath>

#include "platform/core/Utf8.h"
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

lf::Result<SettingOverride> ParseSettingOverride(std::string_view assignment) {
    using lf::Error;
    if (!lf::IsValidUtf8(assignment))
        return Error{"--set: the setting is not valid UTF-8 text; nothing was stored"};
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return Error{"--set expects KEY=VALUE, got '" + std::string(assignment) + "'"};
    const std::string key(assignment.substr(0, eq));
    const std::string text(assignment.substr(eq + 1));
    auto spec = StoredKeys::Lookup(key);
    if (!spec) return Error{"--set: '" + key + "' is not a setting the game stores"};
    switch (spec->type) {
        case StoredKeys::Type::Int: {
            int v = 0;
            if (!ParseNumber(text, v))
                return Error{"--set: " + key + " takes a whole number, got '" + text + "'"};
            if (!spec->range.Holds(v))
                return Error{"--set: " + key + " takes a whole number from " +
                             std::to_string(spec->range.lo) + " to " +
                             std::to_string(spec->range.hi) + ", got " + text};
            return SettingOverride{key, v};
        }
        case StoredKeys::Type::Float: {
            float v = 0;
            if (!ParseNumber(text, v) || !std::isfinite(v))
                return Error{"--set: " + key + " takes a number, got '" + text + "'"};
            return SettingOverride{key, v};
        }
        case StoredKeys::Type::String:
            return SettingOverride{key, text};
    }
    return Error{"--set: unsupported key type"};
}
