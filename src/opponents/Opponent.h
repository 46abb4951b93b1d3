#pragma once

#include "platform/core/Behaviour.h"

// The stat record of an enemy vehicle: its health, the damage it deals per ram and the
// cash it is worth. Bullets lower `currHealth`; the death sequence watches it.
class Opponent : public lf::Behaviour {
public:
    float fullHealth = 100;
    float giveDamage = 10;
    int score = 10;
    float currHealth = 0;
    float actualHealth = 0;

    // Back to full health, for a recycled vehicle.
    void setFullHealth();
    // A hit: the car's RollOn sees the lower health in its next frame step, pays for the hit
    // and, at zero, runs the death.
    void TakeDamage(float amount) { currHealth -= amount; }

protected:
    void SetUp() override;
    void StartStep() override;
};
