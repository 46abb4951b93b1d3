#include "presentation/MouseOrbitForcamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/CameraAngles.h"
#include "presentation/CameraOrbit.h"

void MouseOrbitForcamera::Start() {
    const glm::vec3 angles = transform().eulerAngles();
    x = angles.y;
    y = angles.x;
    if (auto* body = gameObject().GetComponent<lf::Rigidbody>()) body->freezeRotation = true;
}

void MouseOrbitForcamera::LateUpdate() {
    lf::GameObject* centre = target.Get();
    if (!centre) return;
    const lf::Input& input = engine().Get<lf::Input>();
    x += input.GetAxis("Mouse X") * xSpeed * 0.02f;
    y -= input.GetAxis("Mouse Y") * ySpeed * 0.02f;
    x = CameraOrbit::ClampAngle(x, xMinLimit, xMaxLimit);
    y = CameraOrbit::ClampAngle(y, yMinLimit, yMaxLimit);
    const glm::quat turn = CameraAngles::FromPitchYaw(y, x);
    transform().SetRotation(turn);
    transform().SetPosition(turn * glm::vec3(0, 0, -distance) + centre->transform().position());
}
