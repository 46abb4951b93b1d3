#include "platform/physics/TyreGrip.h"

#include <algorithm>
#include <cmath>

namespace lf {

float TyreGrip::Evaluate(float slip) const {
    float s = std::abs(slip);
    float value;
    if (s <= extremumSlip) {
        value = extremumValue;
    } else if (s >= asymptoteSlip) {
        value = asymptoteValue;
    } else {
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t;
    }
    return std::max(0.0f, value * stiffness);
}

}  // namespace lf
