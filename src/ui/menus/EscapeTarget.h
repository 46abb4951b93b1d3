#pragma once

#include <functional>

#include "platform/core/Component.h"

// Marks the button Esc presses while its object is on screen: a dialog's close or way out, a
// panel's done, a screen's back or pause. When several are on screen at once, the one in
// front wins by `rank`, so Esc always acts on the layer the player is looking at.
class EscapeTarget : public lf::Component {
public:
    enum Rank {
        kLeave = 0,        // leaving the game from the main menu, after a confirm
        kScreen = 1,       // a screen's back, pause or resume
        kPanel = 2,        // a panel over a screen (settings)
        kDialog = 3,       // a dialog over everything else
        kStoreDialog = 4,  // the store's confirm step, over the dialog that asked for it
    };

    int rank = kScreen;
    // What pressing means when the object carries no touch button of its own.
    std::function<void()> press;

    // On screen and, for a touch button, enabled.
    bool Ready() const;
    void Press();
};
