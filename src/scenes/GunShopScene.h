#pragma once

#include "content/GunTable.h"
#include "platform/core/Engine.h"

// "GunSelection": the gun shop, lit models on a turntable stand with the gun list, the stat
// bars, bullets, prices and the pop-ups of buying.
void BuildGunShopScene(lf::Engine& engine, const GunTable& guns);
// Paints the shop's pictures on the content thread, ahead of the first visit.
void StartPaintingGunShop();
