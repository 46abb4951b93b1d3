#pragma once

#include <glm/glm.hpp>

namespace lf {

// The scene-wide look: ambient light, distance fog and the sky gradient. The fog
// colour matches the horizon by default so far things melt into the sky.
struct RenderSettings {
    // Ambient light from above and from below, blended by the surface's facing.
    glm::vec3 ambientSky{0.52f, 0.56f, 0.66f};
    glm::vec3 ambientGround{0.30f, 0.28f, 0.27f};

    bool fog = true;
    glm::vec3 fogColor{0.78f, 0.85f, 0.93f};
    // Linear fog: none before fogStart, full at fogEnd (distances from the camera).
    float fogStart = 60;
    float fogEnd = 260;

    glm::vec3 skyTop{0.27f, 0.52f, 0.86f};
    glm::vec3 skyHorizon{0.78f, 0.85f, 0.93f};
    glm::vec3 skyGround{0.55f, 0.58f, 0.62f};
    // Above 1 keeps the pale horizon band thinner.
    float skyExponent = 1.6f;

    // A ground the scene promises: over groundArea (min x, min z, max x, max z) every view
    // down meets an opaque surface before it sinks below groundHeight. The renderer then
    // skips work the promise makes unseen: the sky where the ground hides it, the fog where
    // all there is to see is nearer than fogStart. An empty area, the default, promises
    // nothing; a scene that breaks its promise shows holes.
    float groundHeight = 0;
    glm::vec4 groundArea{0};
};

}  // namespace lf
