/*
 * Turns slip speed into a grip multiplier, flat at both ends with a straight ramp between.
 */
#include "platform/physics/TyreGrip.h"

#include <algorithm>
#include <cmath>

namespace lf {

float TyreGrip::Evaluate(float slip) const {
    float s = std::abs(slip);
    float value;
    if (s <= peakSlip) {
        value = peakGrip;
    } else if (s >= slideSlip) {
        value = slideGrip;
    } else {
        // Here slideSlip exceeds peakSlip, so the divisor is positive. With the defaults, slip 1.5
        // gives 0.875.
        float t = (s - peakSlip) / (slideSlip - peakSlip);
        value = peakGrip + (slideGrip - peakGrip) * t;
    }
    return std::max(0.0f, value * stiffness);
}

}  // namespace lf
