#pragma once

#include "ui/widgets/ButtonListener.h"

// Leaving the game from the main menu: the menu's button asks first (the confirm dialog,
// alert code 10); the dialog's own button, `confirmed`, quits.
class QuitButton : public ButtonListener {
public:
    bool confirmed = false;

    void Click();

protected:
    void OnUpdate() override;
    void OnButtonClicked() override { Click(); }
};
