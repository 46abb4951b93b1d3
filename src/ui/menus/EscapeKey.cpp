#include "ui/menus/EscapeKey.h"

#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "ui/menus/EscapeTarget.h"

void EscapeKey::FrameStep() {
    if (!engine().Get<lf::Input>().GetKeyDown("escape")) return;
    // An advert over the screen takes Esc itself (to close it), not the screen behind.
    if (const lf::AdvertService* ads = engine().Find<lf::AdvertService>(); ads && ads->Shown())
        return;
    EscapeTarget* front = nullptr;
    for (EscapeTarget* target : engine().FindEvery<EscapeTarget>())
        if (target->Ready() && (!front || target->rank > front->rank)) front = target;
    if (front) front->Press();
}
