#pragma once

#include <filesystem>

#include "content/EnemyTable.h"
#include "content/GunTable.h"
#include "content/LevelTable.h"
#include "platform/core/Engine.h"
#include "promo/PromoConfig.h"

// The designer's tables the scenes are built from.
struct GameContent {
    LevelTable levels;
    EnemyTable enemies;
    GunTable guns;
    PromoConfig promo;

    // $LANEFIRE_DATA_DIR when set; else, for an installed game, the tables installed beside
    // the binary (BIN/../share/lanefire/data in the usual layout); else the data folder of
    // the source tree the binary was built from.
    static std::filesystem::path DataDir();
    // The installed tables' folder for a binary in binaryDir, or empty when none is there.
    static std::filesystem::path InstalledDataDir(const std::filesystem::path& binaryDir);
    static lf::Result<GameContent> Load(const std::filesystem::path& dataDir = DataDir());

    // Checks every saved value the game reads against its key's type and range; a gun's stat
    // out of range reads as this gun table's value, the one the gun shop first wrote.
    void GuardSavedValues(lf::Engine& engine) const;
};
