/*
 * Tells whether a target can take Esc and presses it, preferring the `press` callback to the
 * object's button.
 */
#include "ui/EscapeTarget.h"

#include "platform/core/GameObject.h"
#include "ui/ButtonListener.h"

bool EscapeTarget::Ready() const {
    if (!gameObject().activeInHierarchy()) return false;
    // With a callback set, the button's enabled state is not consulted.
    if (press) return true;
    const ButtonListener* button = GetComponent<ButtonListener>();
    return button && button->isActiveAndEnabled() && button->isEnabled;
}

void EscapeTarget::Press() {
    if (press) {
        press();
    } else if (ButtonListener* button = GetComponent<ButtonListener>()) {
        button->PressByKey();
    }
}
