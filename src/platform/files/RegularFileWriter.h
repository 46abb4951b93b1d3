#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

namespace lf {

// Writes `bytes` as the file at `target`, all or nothing: they go to a temporary file in the
// same folder, which then takes the target's place. Only a regular file is ever replaced:
// a target that is a device, a folder, a link or anything else is refused and left alone.
// On any failure the error names the target and no temporary file is left behind.
Status WriteRegularFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace lf
