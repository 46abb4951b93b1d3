/*
 * Turns an object about its vertical axis, with flag choosing between free spin, holding and
 * coasting. A drag sets both the speed and the direction, and when the coast runs out Restart
 * brings back the original speed in that direction.
 */
#include "weapons/ObjectRotater.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "state/GameStatics.h"

void ObjectRotater::SetUp() {
    delegateObj = this;
    backupSpeed = speed;
}

void ObjectRotater::Turn(float degrees) {
    transform().Rotate({0, 1, 0}, degrees);
}

void ObjectRotater::FrameStep() {
    float dt = engine().time().frameTime();
    if (flag == 1) {
        Turn(speed * dt);
        return;
    }
    if (flag != 2 && flag != 3) return;
    // Speed drops by 0.01 per frame, so a coast from 5 lasts about 500 frames.
    if (speed > 0) speed -= 0.01f;
    if (speed < 0) speed += 0.01f;
    Turn(speed * dt * 60);
    if (flag == 3 && std::abs(speed) <= 0.01f) {
        // The flag must leave 3 first, because Restart ignores a coasting turntable.
        flag = 4;
        Restart();
    }
}

void ObjectRotater::PointerDown(glm::vec2 pointer) {
    speed = 0;
    prevPoint = {pointer, 0};
    flag = 2;
    directionPoint = pointer.x;
}

void ObjectRotater::PointerDrag(glm::vec2 pointer) {
    // A move of 20 to the left gives a speed of 4; anything past 25 is held at 5.
    speed = std::clamp((prevPoint.x - pointer.x) / 5, -5.0f, 5.0f);
    Turn(speed);
    direction = directionPoint < pointer.x ? -1 : 1;
    prevPoint = {pointer, 0};
}

void ObjectRotater::PointerUp() {
    if (flag == 2) flag = 3;
}

void ObjectRotater::OnPointerDown() {
    PointerDown(engine().Get<lf::Input>().mousePosition());
}
void ObjectRotater::OnPointerDrag() {
    PointerDrag(engine().Get<lf::Input>().mousePosition());
}

void ObjectRotater::Restart() {
    if (flag == 3) return;
    if (flag == 4 || isButtonPressed) {
        flag = 1;
        speed = backupSpeed * static_cast<float>(direction);
    } else {
        isButtonPressed = 1;
    }
}

namespace {
[[maybe_unused]] const bool kObjectRotaterListed =
    GameStatics::Register(SharedFields("ObjectRotater").Add(SHARED(ObjectRotater, delegateObj)));
}  // namespace
