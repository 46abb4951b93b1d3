#pragma once

#include "platform/core/Behaviour.h"

// The launch screen's invitation: a click, a tap or a key drives off into the level the
// player is on.
class StartPrompt : public lf::Behaviour {
public:
    // The level entered, from the stored "selectedLevel" (1 when absent or out of range).
    int LevelToStart() const;

protected:
    void Update() override;

private:
    bool leaving_ = false;
};
