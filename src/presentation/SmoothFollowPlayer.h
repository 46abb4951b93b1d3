#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// A chase camera behind `target`, easing its yaw and height towards the target's. Nothing in
// the game sets the target, so in play it stays where it was placed.
class SmoothFollowPlayer : public lf::Behaviour {
public:
    static inline lf::Ref<lf::SceneObject> target;
    float distance = 10;
    float distanceBackUp = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;

protected:
    void LateFrameStep() override;
};
