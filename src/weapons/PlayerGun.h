#pragma once

#include "platform/core/Behaviour.h"

// A gun's stat holder of the older interface. Nothing in play reads it; `Gun` is the gun.
class PlayerGun : public lf::Behaviour {
public:
    int gunNumber = 0;
    float damagePerShot = 0;
    float bulletsPerSecond = 0;
    int clipSize = 0;
    float loadingDuration = 0;
    int availableBullets = 100;
    int actualBullets = 0;
    int gunStatus = 0;
    float shootDelay = 0;
    lf::Ref<lf::Transform> bltSpawnPoint;
    lf::Ref<lf::Transform> muzzleFlash;
    static constexpr int maximumBullets = 999;
    static inline lf::Ref<PlayerGun> delegateObj;

protected:
    void SetUp() override;
};
