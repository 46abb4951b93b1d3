#pragma once

#include "ui/widgets/ButtonListener.h"

// A promotion frame's clickable area: a tap opens the promoted game through its button.
class PromoClickArea : public ButtonListener {
protected:
    void OnAwake() override { scaleOnHold = false; }
    void OnButtonClicked() override;
};
