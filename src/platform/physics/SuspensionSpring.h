#pragma once

namespace lf {

// A spring with a damper that pulls towards a target position.
struct SuspensionSpring {
    float spring = 35000;  // newtons per metre away from the target
    float damper = 4500;   // newtons per metre per second
    // Along the suspension travel: 0 fully extended, 1 fully compressed.
    float targetPosition = 0.5f;
};

}  // namespace lf
