#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

// Puts its object on render layer 8, the layer of the in-level overlay bars.
class gunsLayer : public lf::Behaviour {
public:
    static constexpr int kLayer = 8;

protected:
    void StartStep() override { object().layer = kLayer; }
};
