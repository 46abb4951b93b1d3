#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ButtonResponder;
class QuitButton;
class SettingsControl;

// The desktop's Esc: it presses the back, close or pause button the screen shows (the
// first one in the list that is on screen and enabled), closes the settings, or asks
// before quitting from the main menu.
class EscapeKey : public lf::Behaviour {
public:
    std::vector<lf::Ref<ButtonResponder>> backButtons;
    lf::Ref<SettingsControl> settingsClose;
    lf::Ref<QuitButton> quitButton;

protected:
    void FrameStep() override;
};
