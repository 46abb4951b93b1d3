#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

// The shop's turntable under a gun model: it spins on its own, follows a drag, coasts
// down after the drag and then spins on in the direction of the last drag.
class ObjectRotater : public lf::Behaviour {
public:
    float speed = 7;  // degrees per second while spinning on its own
    glm::vec3 prevPoint{0};
    int flag = 1;  // 1 spinning, 2 held, 3 coasting, 4 coasted out
    float backupSpeed = 0;
    float directionPoint = 1;
    int direction = 1;
    int isButtonPressed = 0;
    static inline lf::Ref<ObjectRotater> delegateObj;

    void Restart();
    // The pointer pressed, dragged and let go (also sent by the engine's pointer routing).
    void PointerDown(glm::vec2 pointer);
    void PointerDrag(glm::vec2 pointer);
    void PointerUp();

protected:
    void SetUp() override;
    void FrameStep() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override { PointerUp(); }

private:
    void Turn(float degrees);
};
