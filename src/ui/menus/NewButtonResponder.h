#pragma once

#include "ui/widgets/ButtonListener.h"

// The gun shop's buttons and the level's reload button: `buttonNumber` picks the action
// (gun tiles 1..7, buy bullets 9, buy gun 10, the pop-ups' answers, play 0, the cash
// shop 99). While a pop-up is open only the pop-up's own numbers respond.
class NewButtonResponder : public ButtonListener {
public:
    int buttonNumber = 0;

    // Whether `number` still responds while `alertStatus` is not 0.
    static bool RespondsDuringAlert(int number);

protected:
    void OnUpdate() override;
    void OnButtonClicked() override;

private:
    static bool ReloadButtonShown();
};
