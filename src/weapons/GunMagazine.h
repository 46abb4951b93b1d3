#pragma once

#include <string>

class Gun;

// The gun's stats and bullets: what the selected gun's stored stats say, and how the clip,
// the reserve and the stored total ("availableBullets_" + gun) move on a shot, a reload and
// a purchase.
class GunMagazine {
public:
    explicit GunMagazine(Gun& gun) : gun_(gun) {}

    // Loads gun n's stored stats and fills the clip from its stored total.
    void Load(int n);
    int StoredTotal() const;
    void SetStoredTotal(int total);
    // One bullet out of the clip and out of the stored total.
    void Spend();
    // After a reload: the clip filled from the reserve, as the reload's kind says.
    void RefillAfterEmptyClip();
    void RefillWithButton();
    // Bullets bought during play: the stored total is `bought`, the clip full.
    void Bought(int bought);

private:
    Gun& gun_;
    std::string bulletsKey_;
};
