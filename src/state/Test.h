#pragma once

#include "platform/core/Behaviour.h"

// Put in a scene, it starts the scene in the menu state: whatever a level left in the game
// status is cleared when the scene begins.
class Test : public lf::Behaviour {
protected:
    void StartStep() override;
};
