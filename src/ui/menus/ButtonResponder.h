#pragma once

#include <string>

#include "ui/widgets/ButtonListener.h"

// The numbered menu button: what it does on a click is chosen by `buttonNumber` (play,
// continue, help, pause, resume, restart, the result panels' ways on, dialog answers,
// cash packs, ...). While an alert is up only the numbers that answer alerts act.
class ButtonResponder : public ButtonListener {
public:
    int buttonNumber = 0;
    bool prevStatus = false;

    ButtonResponder();

    void respondToButtonClick();
    void buyThisGemPack(int pack);
    void buyThisGemPackRunTime(int pack);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnButtonDown() override;
    void OnButtonHold() override;
    void OnButtonClicked() override;
    void OnButtonUp() override;
    void OnButtonExit() override;

private:
    void Act();
    // Closes the alert; inside a level the overlay keeps dialogs up, so they are put away.
    void CloseAlert();
};
