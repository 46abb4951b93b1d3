#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/settings/Settings.h"

// A stored setting given on the command line as KEY=VALUE, parsed with the key's own
// type from the stored-key table.
struct SettingOverride {
    std::string key;
    lf::Settings::Value value;
};

// The override, or a message saying what is wrong with it.
std::variant<SettingOverride, std::string> ParseSettingOverride(std::string_view assignment);
