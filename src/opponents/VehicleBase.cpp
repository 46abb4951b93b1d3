#include "opponents/VehicleBase.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/PointerRouter.h"

namespace {
// The pointer that pressed the turntable: the mouse, or a finger on a touch screen.
glm::vec3 Pointer(lf::Engine& engine) {
    return glm::vec3(engine.Get<lf::PointerRouter>().position(), 0);
}
}  // namespace

void VehicleBase::FrameStep() {
    // Friction of 0.01 a frame; a turn slower than that is left to creep.
    if (speed > 0) speed -= 0.01f;
    if (speed < 0) speed += 0.01f;
    transform().Rotate({0, 1, 0}, speed * engine().time().frameTime() * 100 / 1.66f,
                       lf::Space::Self);
}

void VehicleBase::OnPointerDown() {
    prevPoint = Pointer(engine());
}

void VehicleBase::OnPointerDrag() {
    glm::vec3 p = Pointer(engine());
    speed = std::clamp((prevPoint.x - p.x) / 5, -5.0f, 5.0f);
    transform().Rotate({0, 1, 0}, speed, lf::Space::Self);
    OnFollowDistanceDrag.Raise((prevPoint.y - p.y) / -20);
    prevPoint = p;
}
