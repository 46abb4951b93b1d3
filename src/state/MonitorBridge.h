#pragma once

#include "platform/core/Behaviour.h"

// Reports, in the debug log, a pointer dragged over its object.
class MonitorBridge : public lf::Behaviour {
protected:
    void OnPointerDrag() override { Log("mouse"); }
};
