#pragma once

#include <string>

// Command-line settings for a player who owns the first gun, loaded and with its stats set.
inline const std::string kGunOne =
    " --set selectedGun=1 --set gunStatus_1=1 --set availableBullets_1=300 --set damage_1=20"
    " --set fireRate_1=3 --set reloadDur_1=1.2 --set clipSize_1=12 --set clipPack_1=30"
    " --set clipPrize_1=15 --set 1FirstTime_1=1";
