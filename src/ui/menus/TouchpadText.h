#pragma once

#include <string>

// The sensitivity as the settings show it: "3", "3.5", "0.5".
namespace TouchpadText {
std::string Format(float value);
}
