#include "scenes/GameContent.h"

#include <cstdlib>

std::filesystem::path GameContent::DataDir() {
    if (const char* dir = std::getenv("LANEFIRE_DATA_DIR"); dir && *dir) return dir;
    return LANEFIRE_DATA_DIR;
}

lf::Result<GameContent> GameContent::Load(const std::filesystem::path& dataDir) {
    lf::Result<LevelTable> levels = LevelTable::Load(dataDir / "levels.json");
    if (!levels) return levels.error();
    return GameContent{std::move(levels).value()};
}
