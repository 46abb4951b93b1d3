/*
 * Passes an Esc press to the ready target of highest rank.
 */
#include "ui/EscapeKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "ui/EscapeTarget.h"

void EscapeKey::Update() {
    if (!engine().Get<lf::Input>().GetKeyDown("escape")) return;
    EscapeTarget* front = nullptr;
    // On equal ranks the first found stays in front; with none ready, nothing is pressed.
    for (EscapeTarget* target : engine().FindObjectsOfType<EscapeTarget>())
        if (target->Ready() && (!front || target->rank > front->rank)) front = target;
    if (front) front->Press();
}
