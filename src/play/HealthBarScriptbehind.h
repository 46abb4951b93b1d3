#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class HealthBarScript;

// The trailing bar behind a bench health bar: it follows the front bar down in small timed
// steps, so a hit shows as a lighter strip that drains away. No scene of the game carries it.
class HealthBarScriptbehind : public lf::Behaviour {
public:
    lf::Ref<HealthBarScript> frontHealthBarScript;
    float damageSpeed = 0;
    float Xpos = 0;
    float Xscl = 0;
    float healthDamage = 0;
    float temp = 0;
    float tempTime = 0;
    float counter = 0;
    bool length = true;

    static constexpr int kBarLayer = 8;

    lf::Routine DecreasingHealthBarInstant();

protected:
    void StartStep() override;
};
