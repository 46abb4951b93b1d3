/*
 * Keeps three counts in step: the clip and the reserve, held in Gun's fields, and the total held
 * in the settings. Load must run first, as it picks the settings key the other methods use. A shot
 * lowers clip and total together, while a reload only moves bullets from reserve to clip.
 */
#include "weapons/GunMagazine.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "state/Monitor.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"
#include "weapons/Gun.h"

void GunMagazine::Load(int n) {
    lf::Settings& s = gun_.engine().Get<lf::Settings>();
    Monitor::damagePerShoot = s.GetFloat(StoredKeys::damage_(n));
    gun_.reloadDuration = s.GetFloat(StoredKeys::reloadDur(n));
    // A stored rate of 0 gives an endless delay: the gun never fires.
    gun_.shootDelay = 1 / s.GetFloat(StoredKeys::fireRate(n));
    gun_.actualClipSize = s.GetInt(StoredKeys::clipSize(n));
    gun_.actualClipPack = s.GetInt(StoredKeys::clipPack(n));
    gun_.clipPrize = s.GetInt(StoredKeys::clipPrize(n));
    // The key must be set before StoredTotal reads through it.
    bulletsKey_ = StoredKeys::availableBullets(n);
    int total = StoredTotal();
    // With a clip size of 50, a total of 30 loads as 30/0 and a total of 120 as 50/70.
    if (total < gun_.actualClipSize) {
        gun_.loadedBullets = total;
        gun_.remainingBullets = 0;
    } else {
        gun_.loadedBullets = gun_.actualClipSize;
        gun_.remainingBullets = Saturating::Sub(total, gun_.actualClipSize);
    }
}

int GunMagazine::StoredTotal() const {
    return gun_.engine().Get<lf::Settings>().GetInt(bulletsKey_);
}

void GunMagazine::SetStoredTotal(int total) {
    gun_.engine().Get<lf::Settings>().SetInt(bulletsKey_, total);
}

// The reserve is left alone, so 50/70 of 120 becomes 49/70 of 119.
void GunMagazine::Spend() {
    SetStoredTotal(Saturating::Count(StoredTotal(), -1));
    gun_.loadedBullets -= 1;
}

// From an empty clip of size 50, a reserve of 30 gives 30/0 and one of 70 gives 50/20.
void GunMagazine::RefillAfterEmptyClip() {
    int needed = Saturating::Sub(gun_.actualClipSize, gun_.loadedBullets);
    if (gun_.remainingBullets < needed) {
        gun_.loadedBullets = Saturating::Add(gun_.loadedBullets, gun_.remainingBullets);
        gun_.remainingBullets = 0;
    } else {
        gun_.loadedBullets = gun_.actualClipSize;
        gun_.remainingBullets = Saturating::Sub(gun_.remainingBullets, needed);
    }
}

// Works from the stored total, so bullets still in the clip are kept: 20/70 becomes 50/40, and
// 20/10 becomes 30/0.
void GunMagazine::RefillWithButton() {
    gun_.loadedBullets = gun_.actualClipSize;
    if (gun_.remainingBullets < gun_.actualClipSize) {
        // A short reserve tops the clip up from the stored total, never past its size.
        int total = StoredTotal();
        gun_.loadedBullets = std::min(total, gun_.actualClipSize);
        gun_.remainingBullets = Saturating::Sub(total, gun_.loadedBullets);
    } else {
        gun_.remainingBullets = Saturating::Sub(StoredTotal(), gun_.loadedBullets);
    }
}

void GunMagazine::Bought(int bought) {
    SetStoredTotal(bought);
    gun_.loadedBullets = gun_.actualClipSize;
    gun_.remainingBullets = Saturating::Sub(StoredTotal(), gun_.loadedBullets);
}
