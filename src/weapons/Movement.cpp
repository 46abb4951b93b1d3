/*
 * While REloadButton::flag is set, each late step eases the picture from its current x towards
 * maxDist, then back towards the x recorded at the start. Arriving back clears the flag, which
 * stops the movement.
 */
#include "weapons/LegacyReloadWidgets.h"

#include "platform/core/SceneObject.h"

// The picture's x: its Transform's, a viewport fraction on the flat overlay.
float Movement::X() const {
    return transform().localPosition().x;
}

void Movement::SetX(float x) {
    glm::vec3 p = transform().localPosition();
    transform().SetLocalPosition({x, p.y, p.z});
}

void Movement::StartStep() {
    actualPos = X();
    if (tags == 1) {
        maxDist = actualPos + maximum;
        minDist = actualPos - maximum;
    } else {
        maxDist = actualPos - maximum;
        minDist = actualPos + maximum;
    }
}

void Movement::LateFrameStep() {
    if (REloadButton::flag) movement();
}

void Movement::movement() {
    float x = X();
    auto smooth = [this](float from, float to) {
        // At t = 0.5 this gives 0.5, so each step halves the gap: 0, 25, 37.5 on the way to 50.
        float s = t * t * (3 - 2 * t);
        return from + (to - from) * s;
    };
    if (x != maxDist && forwardFlag) {
        SetX(smooth(x, maxDist));
    } else if (x == actualPos || !backwardFlag) {
        REloadButton::flag = false;
    } else {
        forwardFlag = false;
        SetX(smooth(x, actualPos));
    }
}
