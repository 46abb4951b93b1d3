#include "state/AimSpeed.h"

#include <algorithm>

#include "platform/settings/Settings.h"
#include "state/StoredKeys.h"

namespace AimSpeed {

namespace {
float Usable(float value) {
    // At 0 a drag would divide by zero, and below it the aim would run against the finger.
    if (!(value > 0)) return kDefault;
    return std::clamp(value, kMinimum, kMaximum);
}
}  // namespace

float Read(const lf::Settings& settings) {
    return Usable(settings.GetFloat(StoredKeys::TouchpadValue, kDefault));
}

float Write(lf::Settings& settings, float value) {
    value = std::clamp(value, kMinimum, kMaximum);
    settings.SetFloat(StoredKeys::TouchpadValue, value);
    return value;
}

}  // namespace AimSpeed
