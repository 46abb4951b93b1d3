/*
 * Accumulates mouse motion into a yaw, `x`, and a pitch, `y`, starting from the placed rotation,
 * then rebuilds the camera's whole pose from them in the late step. While there is no target,
 * neither the angles nor the pose change.
 */
#include "presentation/MouseOrbitForcamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"
#include "presentation/CameraAngles.h"
#include "presentation/CameraOrbit.h"
#include "state/GameStatics.h"

void MouseOrbitForcamera::StartStep() {
    const glm::vec3 angles = transform().eulerAngles();
    x = angles.y;
    y = angles.x;
    if (auto* body = object().Find<lf::PhysicsBody>()) body->freezeRotation = true;
}

void MouseOrbitForcamera::LateFrameStep() {
    lf::SceneObject* centre = target.Get();
    if (!centre) return;
    const lf::Input& input = engine().Get<lf::Input>();
    // One unit of mouse motion turns 250 * 0.02 = 5 degrees in yaw and, below, 2.4 in pitch.
    x += input.GetAxis("Mouse X") * xSpeed * 0.02f;
    y -= input.GetAxis("Mouse Y") * ySpeed * 0.02f;
    x = CameraOrbit::ClampAngle(x, xMinLimit, xMaxLimit);
    y = CameraOrbit::ClampAngle(y, yMinLimit, yMaxLimit);
    const glm::quat turn = CameraAngles::FromPitchYaw(y, x);
    transform().SetRotation(turn);
    transform().SetPosition(turn * glm::vec3(0, 0, -distance) + centre->transform().position());
}

namespace {
// Exists for its initialiser, which registers the shared `target` field.
[[maybe_unused]] const bool kMouseOrbitForcameraListed = GameStatics::Register(
    SharedFields("MouseOrbitForcamera").Add(SHARED(MouseOrbitForcamera, target)));
}  // namespace
