#pragma once

#include "ui/widgets/ButtonListener.h"

// The gun shop's buttons and the level's reload button: `buttonNumber`, a ShopButton number
// (ui/menus/ButtonNumbers.h), picks the action. While a pop-up is open only the pop-up's own
// numbers respond.
class NewButtonResponder : public ButtonListener {
public:
    int buttonNumber = 0;

    // Whether `number` still responds while `alertStatus` is not 0.
    static bool RespondsDuringAlert(int number);

    // What an action of the number table reaches.
    struct Click;

protected:
    void OnUpdate() override;
    void OnButtonClicked() override;

private:
    static bool ReloadButtonShown();
};
