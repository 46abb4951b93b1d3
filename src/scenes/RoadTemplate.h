#pragma once

#include "platform/core/Prefab.h"

// One road segment: four lanes of asphalt with markings, kerbs, verges and roadside
// trees and lamps. Its origin is at the near end; it runs kLength along +z.
namespace RoadTemplate {
inline constexpr float kLength = 240;
inline constexpr float kWidth = 10.4f;
const lf::Prefab& Prefab();
}  // namespace RoadTemplate
