#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace lf {
class Engine;
}

// {"frame", "scene", "statics", "settings", "objects"}: the state of a run, for tests.
nlohmann::ordered_json SnapshotRun(const lf::Engine& engine);
// Writes the snapshot through a temporary file; returns an error message or "".
std::string WriteRunDump(lf::Engine& engine, const std::filesystem::path& file);
