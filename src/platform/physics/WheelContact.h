#pragma once

#include <glm/glm.hpp>

namespace lf {

class Collider;

// Where a wheel touches the ground, as of the last fixed step.
struct WheelContact {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    // The tyre's rolling and sideways directions along the ground.
    glm::vec3 forwardDir{0};
    glm::vec3 sidewaysDir{0};
    // The suspension's push, in newtons: the load on the tyre.
    float force = 0;
    // How fast the contact patch slides over the ground, in metres per second: along the
    // rolling direction (positive when the tyre spins faster than the ground goes by) and
    // sideways (positive to the wheel's right).
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

}  // namespace lf
