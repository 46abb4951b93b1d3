/*
 * One inequality serves both directions: `whilePanelsHidden` flips the answer. Missing panels
 * count as hidden.
 */
#include "ui/widgets/ShownWithPanels.h"

#include "platform/core/SceneObject.h"

void ShownWithPanels::LateFrameStep() {
    bool any = false;
    for (const auto& panel : panels) any = any || (panel && panel->activeFlag());
    const bool show = any != whilePanelsHidden;
    if (target && target->activeFlag() != show) target->SetActiveFlag(show);
}
