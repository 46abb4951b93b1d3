/*
 * Turns the text of a command-line setting into a typed key and value, or into a message that
 * explains the refusal. The checks run in order, encoding, split, key, then value, and the first
 * failure returns, so each step can rely on those before it. The key's table entry picks the
 * number type and range; storing the result is left to the caller.
 */
#include "state/SettingOverride.h"

#include <cmath>

#include "platform/core/Utf8.h"
#include "state/NumberText.h"
#include "state/StoredKeys.h"

namespace {
// "from 1 to 7", "above 0 and up to 60"
std::string Describe(const StoredKeys::Range& r, bool whole) {
    auto shown = [whole](double v) {
        if (whole) return std::to_string(static_cast<long long>(v));
        // Six decimals come out: 0.5 is "0.500000" and trims to "0.5", while 20 trims to "20." and
        // loses its point below.
        std::string text = std::to_string(v);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    };
    return (r.aboveLo ? "above " + shown(r.lo) + " and up to " : "from " + shown(r.lo) + " to ") +
           shown(r.hi);
}
}  // namespace

lf::Result<SettingOverride> ParseSettingOverride(std::string_view assignment) {
    using lf::Error;
    if (!lf::IsValidUtf8(assignment))
        return Error{"--set: the setting is not valid UTF-8 text; nothing was stored"};
    // The first '=' splits, so a text value may itself contain '='. An empty value passes here;
    // the number reader refuses it for number keys.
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
            if (!ParseNumberText(text, v))
                return Error{"--set: " + key + " takes a whole number, got '" + text + "'"};
            if (!spec->range.Holds(v))
                return Error{"--set: " + key + " takes a whole number " +
                             Describe(spec->range, true) + ", got " + text};
            return SettingOverride{key, v};
        }
        case StoredKeys::Type::Float: {
            float v = 0;
            // The number reader takes "inf" and "nan", which would otherwise be refused below with
            // a message about the range.
            if (!ParseNumberText(text, v) || !std::isfinite(v))
                return Error{"--set: " + key + " takes a number, got '" + text + "'"};
            if (!spec->range.Holds(v))
                return Error{"--set: " + key + " takes a number " + Describe(spec->range, false) +
                             ", got " + text};
            return SettingOverride{key, v};
        }
        case StoredKeys::Type::String:
            return SettingOverride{key, text};
    }
    return Error{"--set: unsupported key type"};
}
