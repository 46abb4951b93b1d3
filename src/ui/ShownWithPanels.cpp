#include "ui/ShownWithPanels.h"

#include "platform/core/GameObject.h"

void ShownWithPanels::LateUpdate() {
    bool any = false;
    for (const auto& panel : panels) any = any || (panel && panel->activeSelf());
    if (target && target->activeSelf() != any) target->SetActive(any);
}
