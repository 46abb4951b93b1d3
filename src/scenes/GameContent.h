#pragma once

#include <filesystem>

#include "content/EnemyTable.h"
#include "content/GunTable.h"
#include "content/LevelTable.h"
#include "promo/PromoConfig.h"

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
