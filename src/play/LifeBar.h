#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

// Puts its bar on the bars' layer; nothing more.
class LifeBar : public lf::Behaviour {
public:
    static constexpr int kBarLayer = 8;

protected:
    void StartStep() override { object().layer = kBarLayer; }
};
