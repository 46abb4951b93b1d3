#include "opponents/WheelAlignment_Script.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kSkidSlip = 2;
constexpr float kDegreesPerSecondPerRpm = 6;  // 360 degrees a turn, 60 seconds a minute

}  // namespace

void WheelAlignment_Script::Update() {
    lf::WheelCollider* wheel = CorrespondingCollider.Get();
    if (!wheel) return;

    // The ground as the wheel sees it: the car's own colliders and triggers are not ground.
    glm::vec3 center = wheel->worldCenter();
    glm::vec3 up = wheel->up();
    lf::Rigidbody* body = wheel->attachedRigidbody();
    lf::Transform* car = body ? &body->transform() : wheel->transform().root();
    engine().Get<lf::PhysicsWorld>().RaycastAll(
        center, -up, hits_, wheel->suspensionDistance + wheel->radius, lf::LayerMask::All(), false);
    const lf::RaycastHit* ground = nullptr;
    for (const lf::RaycastHit& h : hits_) {
        if (!h.collider->transform().IsChildOf(*car)) {
            ground = &h;
            break;
        }
    }
    transform().SetPosition(ground ? ground->point + up * wheel->radius
                                   : center - up * wheel->suspensionDistance);

    transform().SetRotation(wheel->transform().rotation() *
                            lf::EulerToQuat({RotationValue, wheel->steerAngle, 0}));
    RotationValue = std::fmod(
        RotationValue + wheel->rpm() * kDegreesPerSecondPerRpm * engine().time().deltaTime(),
        360.0f);

    lf::WheelHit contact;
    if (wheel->GetGroundHit(contact) && std::abs(contact.sidewaysSlip) > kSkidSlip && SlipPrefab)
        Instantiate(SlipPrefab, contact.point);
}
