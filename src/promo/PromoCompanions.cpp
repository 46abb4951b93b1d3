/*
 * Small scene behaviours that act at scene start or on a call, through the engine or the overlay
 * canvas.
 */
#include "promo/PromoCompanions.h"

#include "platform/core/Engine.h"
#include "promo/AppPromoCanvas.h"
#include "state/GameStatics.h"

void ShowAd::StartStep() {
    if (AppPromoCanvas::instance)
        AppPromoCanvas::instance->ShowAd(AppPromoCanvas::instance->gamePauseTransform);
}

void LoadMenu::StartStep() {
    engine().LoadScene("Menu");
}

void ChangeScene::nextScene() {
    engine().LoadScene(0);
    // The count is static, so it rises from 5 across scene loads.
    ++sceneNumber;
}

namespace {
[[maybe_unused]] const bool kPromoCompanionsListed =
    GameStatics::Register(SharedFields("ChangeScene").Add(SHARED(ChangeScene, sceneNumber)));
}  // namespace
