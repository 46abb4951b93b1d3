#pragma once

#include "platform/core/Template.h"

// One road segment: four lanes of asphalt with markings, kerbs, verges and roadside
// trees and lamps. Its origin is at the near end; it runs kLength along +z.
namespace RoadTemplate {
inline constexpr float kLength = 240;
// Four lanes of 2.25 (edge lines at ±4.85) and a hard shoulder each side, wide enough
// for the enemies that swing out past the outer lanes behind the player.
inline constexpr float kWidth = 17.6f;
inline constexpr float kEdgeLine = 4.85f;
// The kerbs run along both edges of the asphalt, the verges on past them: together they
// reach kCoveredHalfWidth either side of the middle along the segment's whole length, and
// seen from above they hide whatever lies under them.
inline constexpr float kKerbWidth = 0.5f;
inline constexpr float kVergeWidth = 16;
inline constexpr float kCoveredHalfWidth = kWidth / 2 + kKerbWidth + kVergeWidth;
const lf::Template& Template();
}  // namespace RoadTemplate
