/*
 * Answers whether this target can take Esc, and presses it through its callback or, failing that,
 * its button.
 */
#include "ui/menus/EscapeTarget.h"

#include "platform/core/SceneObject.h"
#include "ui/widgets/ButtonListener.h"

bool EscapeTarget::Ready() const {
    if (!object().activeInScene()) return false;
    // A callback is enough on an active object; only without one must the button be running and
    // enabled.
    if (press) return true;
    const ButtonListener* button = Find<ButtonListener>();
    return button && button->runningInScene() && button->isEnabled;
}

void EscapeTarget::Press() {
    if (press) {
        press();
    } else if (ButtonListener* button = Find<ButtonListener>()) {
        button->PressByKey();
    }
}
