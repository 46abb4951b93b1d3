#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

// Puts its object on render layer 8, the layer of the in-level overlay bars.
class gunsLayer : public lf::Behaviour {
public:
    static constexpr int kLayer = 8;

protected:
    void Start() override { gameObject().layer = kLayer; }
};
