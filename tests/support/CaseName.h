#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace lf::test {

// A table case's description turned into a name ctest and --gtest_filter can show: the
// letters and digits kept, each word begun with a capital ("play after a loss" ->
// "PlayAfterALoss").
inline std::string CaseName(std::string_view phrase) {
    std::string name;
    bool wordStart = true;
    for (char c : phrase) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name.empty() ? "Unnamed" : name;
}

// A number as a name can hold it: 39.5 -> "39_5", -2 -> "Minus2", 0.25 -> "0_25".
inline std::string NumberName(double value) {
    std::string text = std::to_string(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    std::string name;
    for (char c : text)
        name += c == '-' ? std::string("Minus") : std::string(1, c == '.' ? '_' : c);
    return name;
}

}  // namespace lf::test
