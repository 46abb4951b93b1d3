#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lf {
class Canvas;
}

// One of the overlay's sliding doors. The hub moves the door's transform in screen
// pixels; the door lays its rect out where that transform stands, relative to its parent.
class DoorFrame : public lf::Behaviour {
public:
    lf::Ref<lf::Canvas> canvas;

protected:
    void LateFrameStep() override;
};
