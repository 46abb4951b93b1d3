/*
 * Finds the directory of the data tables and loads the four JSON files in it into one GameContent.
 * Loading stops at the first table that fails and passes its error on. The check of the level
 * mixes against the enemy kinds comes last, since it needs both tables.
 */
#include "content/GameContent.h"

#include <cstdlib>

#include "platform/files/ExecutablePlace.h"
#include "scenes/VehicleTemplates.h"

std::filesystem::path GameContent::InstalledDataDir(const std::filesystem::path& binaryDir) {
    if (binaryDir.empty()) return {};
    // The installed path is relative to the binary, so the game can be moved together with its
    // data.
    std::filesystem::path dir = (binaryDir / LANEFIRE_INSTALLED_DATA).lexically_normal();
    // With an error code, a failed lookup counts as "not installed" instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(dir / "levels.json", error)) return dir;
    return {};
}

std::filesystem::path GameContent::DataDir() {
    // A variable set to an empty string counts as unset, and the search goes on.
    if (const char* dir = std::getenv("LANEFIRE_DATA_DIR"); dir && *dir) return dir;
    if (auto installed = InstalledDataDir(lf::ExecutableDir()); !installed.empty())
        return installed;
    return LANEFIRE_DATA_DIR;
}

lf::Result<GameContent> GameContent::Load(const std::filesystem::path& dataDir) {
    lf::Result<LevelTable> levels = LevelTable::Load(dataDir / "levels.json");
    if (!levels) return levels.error();
    auto enemies = EnemyTable::Load(dataDir / "enemies.json", VehicleTemplates::HasEnemyModel);
    if (!enemies) return enemies.error();
    auto guns = GunTable::Load(dataDir / "guns.json");
    if (!guns) return guns.error();
    auto promo = PromoConfig::Load(dataDir / "promo.json");
    if (!promo) return promo.error();
    GameContent content{std::move(levels).value(), std::move(enemies).value(),
                        std::move(guns).value(), std::move(promo).value()};
    // Every level's mix must name kinds the enemy table knows.
    for (int n = 1; n <= LevelTable::kLevelCount; ++n)
        for (const auto& [kind, weight] : content.levels.Row(n).mix)
            if (!content.enemies.Find(kind))
                return lf::Error{(dataDir / "levels.json").string() + ": level " +
                                 std::to_string(n) + ": the mix names \"" + kind +
                                 "\", which is not in enemies.json"};
    return content;
}
