#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"

namespace lf {

class Camera;

// One camera's matrices for a frame, and its view volume for culling.
struct CameraView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::mat4 viewProjection{1};
    glm::vec3 position{0};
    glm::vec3 forward{0, 0, 1};
    // Planes as (normal, d) with the inside where dot(normal, p) + d >= 0.
    std::array<glm::vec4, 6> planes{};

    static CameraView Of(const Camera& camera);
    // False only when the box is wholly outside one of the planes.
    bool MayContain(const Bounds& box) const;
};

}  // namespace lf
