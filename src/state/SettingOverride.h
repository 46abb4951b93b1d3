#pragma once

#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/settings/Settings.h"

// A stored setting given on the command line as KEY=VALUE, parsed with the key's own
// type from the stored-key table.
struct SettingOverride {
    std::string key;
    lf::Settings::Value value;
};

// The override, or a message saying what is wrong with it: an unknown key, a value of the
// wrong type, a number outside the key's range or text that is not valid UTF-8.
lf::Result<SettingOverride> ParseSettingOverride(std::string_view assignment);
