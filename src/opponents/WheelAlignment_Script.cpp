/*
 * Places a wheel model each frame from its collider: a ray finds the ground, then position,
 * steering and spin are set, and a sideways slide spawns a skid mark. Without a collider the model
 * is left as it is.
 */
#include "opponents/WheelAlignment_Script.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kSkidSlip = 2;
constexpr float kDegreesPerSecondPerRpm = 6;  // 360 degrees a turn, 60 seconds a minute

}  // namespace

void WheelAlignment_Script::FrameStep() {
    lf::WheelCollider* wheel = CorrespondingCollider.Get();
    if (!wheel) return;

    // The ground as the wheel sees it: the car's own colliders and triggers are not ground.
    glm::vec3 center = wheel->worldCenter();
    glm::vec3 up = wheel->up();
    lf::PhysicsBody* body = wheel->attachedRigidbody();
    // Everything below this transform counts as the car itself and is passed over by the ray.
    lf::Transform* car = body ? &body->transform() : wheel->transform().root();
    engine().Get<lf::PhysicsWorld>().CastRayAll(
        center, -up, hits_, wheel->suspensionDistance + wheel->radius, lf::LayerMask::All(), false);
    const lf::RayHit* ground = nullptr;
    for (const lf::RayHit& h : hits_) {
        if (!h.collider->transform().IsChildOf(*car)) {
            ground = &h;
            break;
        }
    }
    // Both cases meet at the ray's far end: ground at suspension plus radius below the centre puts
    // the model exactly where it would hang.
    transform().SetPosition(ground ? ground->point + up * wheel->radius
                                   : center - up * wheel->suspensionDistance);

    transform().SetRotation(wheel->transform().rotation() *
                            lf::EulerToQuat({RotationValue, wheel->steerAngle, 0}));
    // At 100 rpm this adds 600 degrees a second. std::fmod keeps the sign, so reversing runs from
    // 0 down towards -360.
    RotationValue = std::fmod(
        RotationValue + wheel->rpm() * kDegreesPerSecondPerRpm * engine().time().frameTime(),
        360.0f);

    lf::WheelContact contact;
    if (wheel->GetGroundContact(contact) && std::abs(contact.sidewaysSlip) > kSkidSlip &&
        SlipPrefab)
        Spawn(SlipPrefab, contact.point);
}
