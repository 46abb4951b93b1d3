#pragma once

#include <string>

#include "ui/widgets/ButtonListener.h"

// The numbered menu button: what it does on a click is chosen by `buttonNumber`, a
// MenuButton number (ui/menus/ButtonNumbers.h). While an alert is up only the numbers that answer
// alerts act.
class ButtonResponder : public ButtonListener {
public:
    int buttonNumber = 0;
    bool prevStatus = false;

    ButtonResponder();

    void respondToButtonClick();
    void buyThisGemPack(int pack);
    void buyThisGemPackRunTime(int pack);

    // What an action of the number table reaches.
    struct Click;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnButtonDown() override;
    void OnButtonHold() override;
    void OnButtonClicked() override;
    void OnButtonUp() override;
    void OnButtonExit() override;
};
