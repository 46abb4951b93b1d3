#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/UiText.h"

// A gun's stat template, attached to the gun's picture in the shop, which reads it.
class BulletInfo : public lf::Behaviour {
public:
    lf::Ref<lf::UiText> label_bulletInfo;
    int availableBullet = 1000;
    int clipPack = 30;
    int clipPrize = 15;
    int clipSize = 0;
    float damagePerShot = 20;
    float reloadDur = 0.5f;
    float fireRate = 3;
    static constexpr int maximumBullets = 999;
};
