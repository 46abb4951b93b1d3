/*
 * Drives a bar's width from the player's health: the start step records the full size, and later
 * updates scale that recorded width.
 */
#include "ui/AkBarUpdater.h"

#include "platform/core/GameObject.h"
#include "play/GamePlay.h"
#include "play/PlayerHealth.h"
#include "state/GameStatics.h"

void AkBarUpdater::Start() {
    delegateObj = this;
    rectTransform = GetComponent<lf::RectTransform>();
    ActualScale = transform().localScale();
    if (lf::RectTransform* rect = rectTransform.Get()) {
        ActualPosition = rect->anchoredPosition;
        ActualSize = rect->sizeDelta;
    }
    updateAll();
}

void AkBarUpdater::Update() {
    lf::RectTransform* rect = rectTransform.Get();
    PlayerHealth* health = PlayerHealth::delegateObj.Get();
    // Only the bar numbered 1 follows health, and only while a level and a player exist; otherwise
    // its size stays as last set.
    if (!rect || !GamePlay::delegateObj || number != 1 || !health) return;
    // Scaling the recorded width, not the current one, keeps the fraction from compounding: 200 at
    // 0.5 gives 100 however often this runs.
    rect->sizeDelta = {ActualSize.x * health->healthFraction, rect->sizeDelta.y};
}

namespace {
[[maybe_unused]] const bool kListed =
    GameStatics::Register(SharedFields("AkBarUpdater").Add(SHARED(AkBarUpdater, delegateObj)));
}  // namespace
