// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_SETTINGS_DETAIL_CORRUPTFILE_H
#define LANEFIRE_PLATFORM_SETTINGS_DETAIL_CORRUPTFILE_H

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

#endif  // LANEFIRE_PLATFORM_SETTINGS_DETAIL_CORRUPTFILE_H
