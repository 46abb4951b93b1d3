/*
 * Turns the speed of the front wheels into engine revs each frame, picks a gear from them, sets
 * the sound's pitch and sends torque and steering back to the same wheels. The order matters: the
 * revs use the gear left by the frame before, the torque the gear just chosen.
 */
#include "opponents/PlayerCar_Script.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"

namespace {

// Drag grows with speed: at 50 units a second it is 0.2.
constexpr float kDragPerSpeed = 1.0f / 250;
constexpr float kSteerDegrees = 20;
constexpr float kCenterOfMassHeight = -1.5f;

float RpmOf(const lf::Ref<lf::WheelCollider>& wheel) {
    return wheel ? wheel->rpm() : 0.0f;
}

void Steer(const lf::Ref<lf::WheelCollider>& wheel, float torque, float steer) {
    if (!wheel) return;
    wheel->motorTorque = torque;
    wheel->steerAngle = steer;
}

}  // namespace

int PlayerCar_Script::ShiftedGear(const std::vector<float>& ratios, int gear, float engineRpm,
                                  float wheelRpm, float minEngineRpm, float maxEngineRpm) {
    int count = static_cast<int>(ratios.size());
    if (engineRpm >= maxEngineRpm) {
        // Expects ratios that fall from gear to gear. With ratios 4, 2, 1, a maximum of 3000 and
        // wheels at 1000 rpm, gear 0 would give 4000 and gear 1 gives 2000, so gear 1 is taken.
        for (int i = 0; i < count; ++i) {
            if (wheelRpm * ratios[i] < maxEngineRpm) {
                gear = i;
                break;
            }
        }
    }
    if (engineRpm <= minEngineRpm) {
        for (int i = count - 1; i >= 0; --i) {
            if (minEngineRpm < wheelRpm * ratios[i]) {
                gear = i;
                break;
            }
        }
    }
    return gear;
}

float PlayerCar_Script::EnginePitch(float engineRpm, float maxEngineRpm) {
    // The absolute value lets the pitch rise in reverse too.
    float revs = maxEngineRpm != 0 ? std::abs(engineRpm / maxEngineRpm) : 0.0f;
    return std::min(revs + 1, 2.0f);
}

void PlayerCar_Script::StartStep() {
    if (auto* body = Find<lf::PhysicsBody>()) {
        glm::vec3 center = body->centerOfMass();
        center.y = kCenterOfMassHeight;
        body->SetCenterOfMass(center);
    }
}

float PlayerCar_Script::CurrentRatio() {
    if (GearRatio.empty()) return 1;
    // The empty list has to be ruled out first, since std::clamp needs its upper bound no lower
    // than 0.
    CurrentGear = std::clamp(CurrentGear, 0, static_cast<int>(GearRatio.size()) - 1);
    return GearRatio[static_cast<std::size_t>(CurrentGear)];
}

void PlayerCar_Script::FrameStep() {
    if (auto* body = Find<lf::PhysicsBody>())
        body->drag = glm::length(body->velocity()) * kDragPerSpeed;

    EngineRPM = (RpmOf(FrontLeftWheel) + RpmOf(FrontRightWheel)) / 2 * CurrentRatio();
    if (FrontLeftWheel && !GearRatio.empty())
        CurrentGear = ShiftedGear(GearRatio, CurrentGear, EngineRPM, FrontLeftWheel->rpm(),
                                  MinEngineRPM, MaxEngineRPM);

    if (auto* sound = Find<lf::SoundSource>())
        sound->SetPitch(EnginePitch(EngineRPM, MaxEngineRPM));

    lf::Input& input = engine().Get<lf::Input>();
    // Read again, because the shift above may have changed the gear.
    float ratio = CurrentRatio();
    float torque = ratio != 0 ? EngineTorque / ratio * input.GetAxis("Vertical") : 0.0f;
    float steer = input.GetAxis("Horizontal") * kSteerDegrees;
    Steer(FrontLeftWheel, torque, steer);
    Steer(FrontRightWheel, torque, steer);
}
