#pragma once

#include "scenes/UiKit.h"

// The help page's pictures of the controls, drawn in code.
namespace ControlPictures {
UiKit::Picture DragToAim();
UiKit::Picture HoldToFire();
UiKit::Picture SurviveTheWave();
}  // namespace ControlPictures
