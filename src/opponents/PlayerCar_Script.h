#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/WheelCollider.h"

// Drives the showroom car with the arrow keys: the two front wheels pull and steer, and a
// gearbox keeps the engine between its lowest and highest revs, its sound rising with them.
//
// Faults it rides out: with no gear ratios every gear has ratio 1 and nothing shifts; a
// current gear out of range is brought back into it; a ratio of 0 gives no drive; a missing
// front wheel turns at 0 rpm and takes no torque or steering, and without the front-left
// wheel (the gearbox's reading) the gear stays.
class PlayerCar_Script : public lf::Behaviour {
public:
    lf::Ref<lf::WheelCollider> FrontLeftWheel;
    lf::Ref<lf::WheelCollider> FrontRightWheel;
    std::vector<float> GearRatio;
    int CurrentGear = 0;
    float EngineTorque = 600;
    float MaxEngineRPM = 3000;
    float MinEngineRPM = 1000;
    float EngineRPM = 0;

    // The gear after a shift: up to the first gear (from the lowest) that brings the revs
    // under the maximum when they reached it, then down to the first (from the highest) that
    // keeps them over the minimum when they fell to it. Revs in a gear are `wheelRpm` times
    // its ratio; with no such gear, `gear` stays.
    static int ShiftedGear(const std::vector<float>& ratios, int gear, float engineRpm,
                           float wheelRpm, float minEngineRpm, float maxEngineRpm);
    // The engine's pitch for its revs: 1 at rest, 2 at the maximum and above.
    static float EnginePitch(float engineRpm, float maxEngineRpm);

protected:
    void StartStep() override;
    void FrameStep() override;

private:
    // The ratio of the current gear, after bringing the gear into range.
    float CurrentRatio();
};
