#pragma once

#include <string_view>

namespace lf {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms,
// no surrogates and nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace lf
