#pragma once

#include "platform/core/Behaviour.h"

// Turns the turntable on its object from the "Horizontal" and "Vertical" axes, so a game
// controller's left stick (or the arrow keys) shows the vehicle as a drag does: sideways
// spins it, and it coasts on when let go; up and down move the showroom camera.
class TurntableStick : public lf::Behaviour {
public:
    float turnSpeed = 1.5f;    // the turntable's speed at a full push sideways
    float followDistance = 6;  // camera distance moved per second at a full push up or down

protected:
    void FrameStep() override;
};
