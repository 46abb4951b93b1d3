#pragma once

#include <charconv>
#include <string_view>

// A number written on the command line: decimal digits with an optional sign, "+5" the same
// as "5", the whole text and nothing else. One reader for every flag, so no flag takes a form
// another refuses.
template <class T>
bool ParseNumberText(std::string_view text, T& out) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
