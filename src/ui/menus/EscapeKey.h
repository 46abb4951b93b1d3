#pragma once

#include "platform/core/Behaviour.h"

// The desktop's Esc, for every scene (it lives on the hub's canvas, kept across loads): it
// presses the frontmost EscapeTarget on screen, once per press.
class EscapeKey : public lf::Behaviour {
protected:
    void FrameStep() override;
};
