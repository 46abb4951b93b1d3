#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace lf {

// Moves `file` to `<file>.corrupt-YYYYMMDD-HHMMSS` (local time), together with its -wal,
// -shm and -journal sidecars under the same suffix, so a fresh database can take its place
// and the old one stays around to look at. A sidecar left behind would be replayed into the
// fresh database, so one that cannot be moved is deleted. Returns the new path of `file`, or
// nothing with `error` set.
std::optional<std::filesystem::path> SetAsideCorruptFile(const std::filesystem::path& file,
                                                         std::error_code& error);

}  // namespace lf
