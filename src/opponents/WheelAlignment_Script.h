#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/WheelCollider.h"

// Keeps a wheel model on its wheel collider: on the ground under it (or hanging at the
// bottom of the suspension), steered with it, spinning at its rpm, and leaving a skid mark
// where the tyre slides sideways.
class WheelAlignment_Script : public lf::Behaviour {
public:
    lf::Ref<lf::WheelCollider> CorrespondingCollider;
    // Made at the contact point, unturned, in every frame the tyre slides; optional.
    lf::Template SlipPrefab;
    // The spin so far, in degrees; kept within one turn either way, which looks the same.
    float RotationValue = 0;

protected:
    void FrameStep() override;

private:
    std::vector<lf::RayHit> hits_;
};
