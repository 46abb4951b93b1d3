/*
 * Remembers the bar's authored layout at start and then sets its width from the player's health
 * each frame, leaving the height alone.
 */
#include "ui/widgets/AkBarUpdater.h"

#include "platform/core/SceneObject.h"
#include "play/GamePlay.h"
#include "play/PlayerHealth.h"
#include "state/GameStatics.h"

void AkBarUpdater::StartStep() {
    delegateObj = this;
    rectTransform = Find<lf::LayoutRect>();
    ActualScale = transform().localScale();
    if (lf::LayoutRect* rect = rectTransform.Get()) {
        ActualPosition = rect->anchorOffset;
        ActualSize = rect->sizeOffset;
    }
    updateAll();
}

void AkBarUpdater::FrameStep() {
    lf::LayoutRect* rect = rectTransform.Get();
    PlayerHealth* health = PlayerHealth::delegateObj.Get();
    // Bars with another number keep their size, as does this one while no GamePlay or PlayerHealth
    // is live.
    if (!rect || !GamePlay::delegateObj || number != 1 || !health) return;
    // Computed from the authored width, not the current one, so the shrinking does not compound:
    // 200 at a fraction of 0.25 is 50 on every frame.
    rect->sizeOffset = {ActualSize.x * health->healthFraction, rect->sizeOffset.y};
}

namespace {
[[maybe_unused]] const bool kAkBarUpdaterListed =
    GameStatics::Register(SharedFields("AkBarUpdater").Add(SHARED(AkBarUpdater, delegateObj)));
}  // namespace
