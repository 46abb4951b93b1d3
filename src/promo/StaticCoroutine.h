#pragma once

#include "platform/core/Routine.h"

namespace lf {
class Engine;
}

// Waits that do not depend on a behaviour's own clock.
namespace StaticCoroutine {

// Ends once `delay` real seconds have passed since its first step, checked once a frame, so
// it runs on while the game is paused; a delay of 0 or less ends on the first step.
lf::Routine WaitForRealTime(lf::Engine& engine, float delay);

}  // namespace StaticCoroutine
