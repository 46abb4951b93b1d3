#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace lf {

enum class LightType { Directional };

// A sun-like light shining along its transform's forward axis.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec3 color{1, 0.96f, 0.9f};
    float intensity = 1;

    // The way the light travels (unit length).
    glm::vec3 direction() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace lf
