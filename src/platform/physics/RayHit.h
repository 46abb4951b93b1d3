#pragma once

#include <glm/glm.hpp>

namespace lf {

class Collider;

// Where a ray met a collider.
struct RayHit {
    glm::vec3 point{0};
    // The surface normal at the point, facing the ray's origin side.
    glm::vec3 normal{0};
    // From the ray's origin to the point.
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace lf
