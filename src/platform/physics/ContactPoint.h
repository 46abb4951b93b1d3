#pragma once

#include <glm/glm.hpp>

namespace lf {

// Where two colliders touch, as seen by the one receiving the report.
struct ContactPoint {
    glm::vec3 point{0};
    // Points from the other collider toward this one.
    glm::vec3 normal{0};
    // Negative while the shapes overlap.
    float separation = 0;
};

}  // namespace lf
