/*
 * Finds the data folder, loads the four tables from it and checks them against each other before
 * any scene uses them. DataDir picks the folder, Load reads it and stops at the first error, and
 * GuardSavedValues then uses the loaded gun table to judge saved settings.
 */
#include "scenes/GameContent.h"

#include <cstdlib>

#include "platform/files/ExecutablePlace.h"
#include "platform/settings/Settings.h"
#include "scenes/VehicleTemplates.h"
#include "state/StoredKeys.h"
#include "state/StoredValueRule.h"

std::filesystem::path GameContent::InstalledDataDir(const std::filesystem::path& binaryDir) {
    // An empty folder would leave a path relative to the working directory, so it counts as not
    // installed.
    if (binaryDir.empty()) return {};
    std::filesystem::path dir = (binaryDir / LANEFIRE_INSTALLED_DATA).lexically_normal();
    std::error_code error;
    // The error_code form does not throw, so an unreadable folder reads as no installed data.
    if (std::filesystem::is_regular_file(dir / "levels.json", error)) return dir;
    return {};
}

std::filesystem::path GameContent::DataDir() {
    // A variable set to an empty string counts as unset.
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
    // The values follow the order of the struct's fields; keep both in step.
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

namespace {
// Nothing for a key that is no gun's stat, or when the table is empty.
std::optional<lf::Settings::Value> SeededStat(const GunTable& guns, std::string_view key) {
    for (int n = 1; n <= GunTable::kGunCount && !guns.Empty(); ++n) {
        const GunRow& g = guns.Row(n);
        if (key == StoredKeys::damage_(n)) return g.damagePerShot;
        if (key == StoredKeys::reloadDur(n)) return g.reloadDur;
        if (key == StoredKeys::fireRate(n)) return g.fireRate;
        if (key == StoredKeys::clipSize(n)) return g.clipSize;
        if (key == StoredKeys::clipPack(n)) return g.clipPack;
        if (key == StoredKeys::clipPrize(n)) return g.clipPrize;
    }
    return std::nullopt;
}
}  // namespace

void GameContent::GuardSavedValues(lf::Engine& engine) const {
    // The rule keeps its own copy of the gun table, so it may outlive this object.
    engine.Get<lf::Settings>().SetReadRule(StoredValueRule(
        engine.log(), [guns = guns](std::string_view key) { return SeededStat(guns, key); }));
}
