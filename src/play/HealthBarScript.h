#pragma once

#include "platform/core/Behaviour.h"

// A bench health bar for trying out hit feedback: it shrinks along x from its right end. No
// scene of the game carries it; a test control drives it.
class HealthBarScript : public lf::Behaviour {
public:
    float damageSpeed = 0;
    float Xpos = 0;
    float Xscl = 0;
    float healthDamage = 0;
    float temp = 0;
    float tempTime = 0;
    float counter = 0;
    float currentScale = 0;
    bool length = true;
    float Damage = 10;

    // The bar loses a fifth of its length.
    void DecreasingBar();
    // Shrinks the bar step by step down to `temp`; a step of zero leaves it as it is.
    void DecreasingHealthBar();

protected:
    void StartStep() override;
};
