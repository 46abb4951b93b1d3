#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

// A turntable for showing a vehicle model: a horizontal drag spins it, and it coasts
// to a stop (or creeps on) when let go.
class VehicleBase : public lf::Behaviour {
public:
    float speed = 0;  // signed turn rate: speed x 100 / 1.66 degrees per second
    glm::vec3 prevPoint{0};

protected:
    void FrameStep() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
};
