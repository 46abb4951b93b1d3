#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace lf {

// The whole content of a regular file of at most `maxBytes`. Anything else (a device,
// a pipe, a folder, a file that is too large) is refused at once with a message naming the
// file, so a mistyped path can neither hang the game nor fill its memory.
Result<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace lf
