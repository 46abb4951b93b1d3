#pragma once

#include "platform/core/Behaviour.h"
#include "ui/widgets/OverlayPress.h"

// A picture of how to play, put away by a tap on it.
class InstructionScreen : public lf::Behaviour {
public:
    static constexpr float kRemoveDelay = 0.2f;

protected:
    void FrameStep() override;

private:
    OverlayPress press_;
    bool dismissed_ = false;
};
