/*
 * Turns mouse input into a wanted rotation and distance, eases the actual ones towards them, and
 * then places the camera behind the target. Init() derives this state from the current pose at the
 * start and at each later enabling. It runs in the late step and does nothing while the target is
 * gone.
 */
#include "presentation/CameraOrbit.h"

#include <algorithm>
#include <cmath>

#include <SDL_keycode.h>
#include <glm/gtx/vector_angle.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "presentation/CameraAngles.h"

namespace {
constexpr int kMiddleButton = 2;

// Unsigned, from 0 to 180 degrees; glm::angle expects unit vectors, hence the normalising.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(glm::angle(glm::normalize(a), glm::normalize(b)));
}
}  // namespace

float CameraOrbit::ClampAngle(float angle, float min, float max) {
    // With limits -80 and 80, 370 folds to 10, while 800 folds only to 440 and is clamped to 80.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraOrbit::StartStep() {
    started_ = true;
    Init();
}

void CameraOrbit::OnEnabled() {
    // An enabling that comes before the start is left to StartStep().
    if (started_) Init();
}

void CameraOrbit::Init() {
    lf::Transform& self = transform();
    if (!target.Get()) {
        lf::SceneObject& made = engine().CreateObject("Cam Target");
        // Uses `distance` as configured, so this must come before the measured gap overwrites it
        // below.
        made.transform().SetPosition(self.position() + distance * self.forward());
        target = made;
    }
    distance = glm::length(self.position() - target->transform().position());
    currentDistance = desiredDistance = distance;
    position = self.position();
    rotation = currentRotation = desiredRotation = self.rotation();
    xDeg = AngleBetween({1, 0, 0}, self.right());
    yDeg = AngleBetween({0, 1, 0}, self.up());
}

void CameraOrbit::LateFrameStep() {
    lf::SceneObject* centre = target.Get();
    if (!centre) return;
    const lf::Input& input = engine().Get<lf::Input>();
    const float dt = engine().time().frameTime();
    const float moveX = input.GetAxis("Mouse X");
    const float moveY = input.GetAxis("Mouse Y");
    lf::Transform& self = transform();
    const bool middle = input.GetMouseButton(kMiddleButton);
    const bool alt = input.GetKey(SDLK_LALT);
    // Tested first, because the plain Alt case would match this combination too.
    if (middle && alt && input.GetKey(SDLK_LCTRL)) {
        desiredDistance -= moveY * dt * zoomRate * 0.125f * std::abs(desiredDistance);
    } else if (middle && alt) {
        xDeg += moveX * xSpeed * 0.02f;
        yDeg -= moveY * ySpeed * 0.02f;
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        desiredRotation = CameraAngles::FromPitchYaw(yDeg, xDeg);
        currentRotation = self.rotation();
        // At 0.02 s a frame and a dampening of 5 this covers a tenth of the remaining turn. It
        // runs only while orbiting, so releasing the button leaves the turn where it is.
        rotation = glm::slerp(currentRotation, desiredRotation,
                              std::clamp(dt * zoomDampening, 0.0f, 1.0f));
        self.SetRotation(rotation);
    } else if (middle) {
        lf::Transform& t = centre->transform();
        // The target takes the camera's rotation so that its own x axis is the camera's right for
        // the sideways pan.
        t.SetRotation(self.rotation());
        t.Translate(glm::vec3(1, 0, 0) * -moveX * panSpeed, lf::Space::Self);
        t.Translate(self.up() * -moveY * panSpeed, lf::Space::World);
    }
    desiredDistance -= input.mouseScrollDelta().y * dt * zoomRate * std::abs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance +=
        (desiredDistance - currentDistance) * std::clamp(dt * zoomDampening, 0.0f, 1.0f);
    // Computed every frame from the target's present position, so the camera follows a pan or a
    // moving target without any button held.
    position = centre->transform().position() -
               (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
    self.SetPosition(position);
}
