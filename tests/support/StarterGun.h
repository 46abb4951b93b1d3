#pragma once

#include <string>

#include "platform/settings/Settings.h"
#include "state/StoredKeys.h"

// Command-line settings for a player who owns the first gun, loaded and with its stats set.
inline const std::string kGunOne =
    " --set selectedGun=1 --set gunStatus_1=1 --set availableBullets_1=300 --set damage_1=20"
    " --set fireRate_1=3 --set reloadDur_1=1.2 --set clipSize_1=12 --set clipPack_1=30"
    " --set clipPrize_1=15 --set 1FirstTime_1=1";

// The first gun's stored stats, as the gun shop leaves them; a test changes what it needs.
struct StoredGunOne {
    float damage = 20;
    float fireRate = 3;
    float reload = 1.2f;
    int clip = 12;
    int pack = 30;
    int prize = 15;
    int bullets = 300;
};

// Selects the first gun and stores its stats, as if bought and set up in the shop.
inline void StoreGunOne(lf::Settings& s, const StoredGunOne& gun = {}) {
    s.SetInt("selectedGun", 1);
    s.SetFloat(StoredKeys::damage_(1), gun.damage);
    s.SetFloat(StoredKeys::fireRate(1), gun.fireRate);
    s.SetFloat(StoredKeys::reloadDur(1), gun.reload);
    s.SetInt(StoredKeys::clipSize(1), gun.clip);
    s.SetInt(StoredKeys::clipPack(1), gun.pack);
    s.SetInt(StoredKeys::clipPrize(1), gun.prize);
    s.SetInt(StoredKeys::availableBullets(1), gun.bullets);
}
