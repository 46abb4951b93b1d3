/*
 * Shows the target while a listed panel is active, or, with `whilePanelsHidden` set, while none
 * is.
 */
#include "ui/ShownWithPanels.h"

#include "platform/core/GameObject.h"

void ShownWithPanels::LateUpdate() {
    bool any = false;
    for (const auto& panel : panels) any = any || (panel && panel->activeSelf());
    const bool show = any != whilePanelsHidden;
    if (target && target->activeSelf() != show) target->SetActive(show);
}
