#pragma once

#include "platform/core/Behaviour.h"

// Squashes an object's scale back and forth for ever, half a second each way.
class WobbleEffect : public lf::Behaviour {
public:
    float dur = 0;
    float wobbleAmount = 0;

    void scaleIn();
    void scaleOut();

protected:
    void SetUp() override;
    void StartStep() override { scaleOut(); }
};
