#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Spins a helicopter's main rotor: `speed` x 60 degrees a second about the rotor's own up.
class Helicopter : public lf::Behaviour {
public:
    lf::Ref<lf::Transform> mainFan;
    float speed = 60;

protected:
    void PhysicsStep() override;
};
