#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

// A turntable for showing a vehicle model: a horizontal drag spins it, and it coasts
// to a stop (or creeps on) when let go; a vertical drag moves the showroom camera.
class VehicleBase : public lf::Behaviour {
public:
    float speed = 0;  // signed turn rate: speed x 100 / 1.66 degrees per second
    glm::vec3 prevPoint{0};
    // Each drag step's change to the showroom camera's distance behind the model: dragging
    // down by 20 pixels brings it one unit closer.
    lf::Event<float> OnFollowDistanceDrag;

protected:
    void FrameStep() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
};
