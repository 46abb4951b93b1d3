#pragma once

#include "platform/core/Behaviour.h"

// A hit effect that bursts out and shrinks away over `time` seconds.
class HitFlash : public lf::Behaviour {
public:
    float time = 0.35f;
    float burst = 1.6f;

protected:
    void StartStep() override;
};
