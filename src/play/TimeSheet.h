#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

// Adds up two clock intervals read off a 12-hour clock: each time `submit` is set, `time`
// becomes their total in hours (x) and minutes (y).
class TimeSheet : public lf::Behaviour {
public:
    glm::vec2 time_1{0}, time_2{0};  // first interval: start, end (x hour, y minute)
    glm::vec2 time_3{0}, time_4{0};  // second interval
    bool submit = true;
    glm::vec2 time{0};

    void calculateTime();

protected:
    void FrameStep() override;
};
