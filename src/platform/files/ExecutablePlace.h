#pragma once

#include <filesystem>

namespace lf {

// The folder the running program was started from (its symlinks resolved), or an empty
// path when the system will not say.
std::filesystem::path ExecutableDir();

}  // namespace lf
