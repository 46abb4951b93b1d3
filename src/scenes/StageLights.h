#pragma once

#include <initializer_list>

#include <glm/glm.hpp>

namespace lf {
class Engine;
}

// A directional light over a display stand: its name, the angles it shines from, its colour
// and its strength. The gun shop's stand and the garage's turntable are lit with a few each.
struct StageLight {
    const char* name;
    glm::vec3 euler;
    glm::vec3 colour;
    float intensity;
};

void AddStageLights(lf::Engine& engine, std::initializer_list<StageLight> lights);
