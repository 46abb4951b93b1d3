#pragma once

namespace lf {
class Settings;
}

// The stored aiming sensitivity: the divisor a drag's pixels go through before they turn
// the gun (a larger value aims slower). The fire button and the settings panel both go
// through here, so they agree on the value and on what a fresh install starts with.
namespace AimSpeed {
inline constexpr float kDefault = 9;
inline constexpr float kMinimum = 0.5f;
inline constexpr float kMaximum = 20;

// The stored value kept to the usable range; nothing stored, 0 or less reads as kDefault.
float Read(const lf::Settings& settings);
// Stores `value` kept to the usable range and returns what was stored.
float Write(lf::Settings& settings, float value);
}  // namespace AimSpeed
