#pragma once

#include "platform/core/Behaviour.h"
#include "ui/OverlayPress.h"

// A picture of how to play, put away by a tap on it.
class InstructionScreen : public lf::Behaviour {
public:
    static constexpr float kRemoveDelay = 0.2f;

protected:
    void Update() override;

private:
    OverlayPress press_;
    bool dismissed_ = false;
};
