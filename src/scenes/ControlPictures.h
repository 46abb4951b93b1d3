#pragma once

#include "scenes/UiKit.h"

// The menus' pictures, drawn in code: the help page's controls and the cash shop's coins.
namespace ControlPictures {
UiKit::Picture DragToAim();
UiKit::Picture HoldToFire();
UiKit::Picture SurviveTheWave();
// A pile of gold coins that grows with the pack (1 to 4).
UiKit::Picture CoinStack(int pack);
}  // namespace ControlPictures
