#include "ui/menus/EscapeKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "ui/menus/EscapeTarget.h"

void EscapeKey::FrameStep() {
    if (!engine().Get<lf::Input>().GetKeyDown("escape")) return;
    EscapeTarget* front = nullptr;
    for (EscapeTarget* target : engine().FindEvery<EscapeTarget>())
        if (target->Ready() && (!front || target->rank > front->rank)) front = target;
    if (front) front->Press();
}
