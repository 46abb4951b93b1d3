#include "weapons/PlayerGun.h"

#include "platform/core/GameObject.h"

void PlayerGun::Awake() {
    delegateObj = this;
    actualBullets = clipSize;
    availableBullets -= clipSize;
    if (lf::Transform* flash = muzzleFlash.Get()) flash->gameObject().SetActive(false);
    // No rate means no shots, as with the working gun.
    shootDelay = 1 / bulletsPerSecond;
}
