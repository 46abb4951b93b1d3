#include "scenes/GameContent.h"

#include <cstdlib>

std::filesystem::path GameContent::DataDir() {
    if (const char* dir = std::getenv("LANEFIRE_DATA_DIR"); dir && *dir) return dir;
    return LANEFIRE_DATA_DIR;
}

std::variant<GameContent, std::string> GameContent::Load(const std::filesystem::path& dataDir) {
    auto levels = LevelTable::Load(dataDir / "levels.json");
    if (auto* error = std::get_if<std::string>(&levels)) return *error;
    auto guns = GunTable::Load(dataDir / "guns.json");
    if (!guns) return guns.error().message;
    return GameContent{std::get<LevelTable>(std::move(levels)), std::move(guns).value()};
}
