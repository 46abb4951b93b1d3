#pragma once

namespace lf {

// How hard a tyre can grip while its contact patch slips over the ground at `slip` metres per
// second, as a multiple of the load on the wheel: full grip up to `peakSlip`, easing to
// `slideGrip` at `slideSlip` and staying there.
struct TyreGrip {
    float peakSlip = 1;
    float peakGrip = 1;
    float slideSlip = 2;
    float slideGrip = 0.75f;
    // Scales the whole curve, as a surface or a tyre compound would.
    float stiffness = 1;

    // Never negative; the sign of the slip does not matter.
    float Evaluate(float slip) const;
};

}  // namespace lf
