/*
 * Lists the constant `maximumBullets` with GameStatics during static initialisation.
 */
#include "weapons/BulletInfo.h"

#include "state/GameStatics.h"

namespace {
[[maybe_unused]] const bool kBulletInfoListed =
    GameStatics::Register(SharedFields("BulletInfo").Constant(SHARED(BulletInfo, maximumBullets)));
}  // namespace
