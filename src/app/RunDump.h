#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace lf {
class Engine;
}

// {"frame", "scene", "statics", "settings", "objects"}: the state of a run, for tests.
nlohmann::ordered_json SnapshotRun(const lf::Engine& engine);
// The snapshot as indented JSON text. Text that is not valid UTF-8 (a damaged saved
// string, say) is written with each bad byte replaced by U+FFFD, so the dump never fails
// on the player's data.
std::string RunDumpText(const lf::Engine& engine);
// Writes the dump as a regular file, all or nothing (see lf::WriteRegularFile).
lf::Status WriteRunDump(const lf::Engine& engine, const std::filesystem::path& file);
