/*
 * Registers REloadButton's shared flag with GameStatics during static initialisation.
 */
#include "weapons/LegacyReloadWidgets.h"

#include "state/GameStatics.h"

namespace {
[[maybe_unused]] const bool kLegacyReloadWidgetsListed =
    GameStatics::Register(SharedFields("REloadButton").Add(SHARED(REloadButton, flag)));
}  // namespace
