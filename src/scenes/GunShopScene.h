#pragma once

#include "platform/core/Engine.h"
#include "scenes/GunTable.h"

// "GunSelection": the gun shop, lit models on a turntable stand with the gun list, the stat
// bars, bullets, prices and the pop-ups of buying.
void BuildGunShopScene(lf::Engine& engine, const GunTable& guns);
