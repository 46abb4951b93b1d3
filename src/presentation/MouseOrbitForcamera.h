#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// An orbit camera driven by the mouse's motion around `target`, with yaw and pitch limits.
// Nothing in the game sets the target, so in play it stays where it was placed.
class MouseOrbitForcamera : public lf::Behaviour {
public:
    static inline lf::Ref<lf::SceneObject> target;
    float distance = 10;
    float xSpeed = 250;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float xMinLimit = -20;
    float xMaxLimit = 80;
    float x = 0;
    float y = 0;

protected:
    void StartStep() override;
    void LateFrameStep() override;
};
