/*
 * Prepares a gun at set-up: it publishes itself through delegateObj, takes the first clip out of
 * the available bullets, hides the muzzle flash and turns bullets per second into a delay between
 * shots.
 */
#include "weapons/PlayerGun.h"

#include "platform/core/SceneObject.h"
#include "state/GameStatics.h"

void PlayerGun::SetUp() {
    delegateObj = this;
    actualBullets = clipSize;
    availableBullets -= clipSize;
    if (lf::Transform* flash = muzzleFlash.Get()) flash->object().SetActiveFlag(false);
    // No rate means no shots, as with the working gun.
    shootDelay = 1 / bulletsPerSecond;
}

namespace {
[[maybe_unused]] const bool kPlayerGunListed =
    GameStatics::Register(SharedFields("PlayerGun")
                              .Add(SHARED(PlayerGun, delegateObj))
                              .Constant(SHARED(PlayerGun, maximumBullets)));
}  // namespace
