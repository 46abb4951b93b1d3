#pragma once

#include <filesystem>

#include "promo/PromoConfig.h"
#include "scenes/EnemyTable.h"
#include "scenes/GunTable.h"
#include "scenes/LevelTable.h"

// The designer's tables the scenes are built from.
struct GameContent {
    LevelTable levels;
    EnemyTable enemies;
    GunTable guns;
    PromoConfig promo;

    // $LANEFIRE_DATA_DIR when set, else the data folder of the source tree.
    static std::filesystem::path DataDir();
    static lf::Result<GameContent> Load(const std::filesystem::path& dataDir = DataDir());
};
