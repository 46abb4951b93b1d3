#pragma once

namespace lf {

// How hard a tyre can grip while its contact patch slips over the ground at `slip` metres per
// second, as a multiple of the load on the wheel: full grip up to `extremumSlip`, easing to
// `asymptoteValue` at `asymptoteSlip` and staying there.
struct TyreGrip {
    float extremumSlip = 1;
    float extremumValue = 1;
    float asymptoteSlip = 2;
    float asymptoteValue = 0.75f;
    // Scales the whole curve, as a surface or a tyre compound would.
    float stiffness = 1;

    // Never negative; the sign of the slip does not matter.
    float Evaluate(float slip) const;
};

}  // namespace lf
