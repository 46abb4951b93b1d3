#pragma once

#include <glm/vec2.hpp>

namespace lf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions are pixels from the bottom-left
// corner; deltaPosition is the movement since the previous frame.
struct Touch {
    int fingerId = -1;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;
};

}  // namespace lf
