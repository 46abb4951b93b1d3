#include "promo/PromoCompanions.h"

#include "platform/core/Engine.h"
#include "promo/AppPromoCanvas.h"

void ShowAd::Start() {
    if (AppPromoCanvas::instance)
        AppPromoCanvas::instance->ShowAd(AppPromoCanvas::instance->gamePauseTransform);
}

void LoadMenu::Start() {
    engine().LoadScene("Menu");
}

void ChangeScene::nextScene() {
    engine().LoadScene(0);
    ++sceneNumber;
}
