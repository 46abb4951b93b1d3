/*
 * Gathers the promotion classes' static state in one place: ResetAll puts it back for a fresh
 * start, and Dump reports selected fields as JSON in the order they are added.
 */
#include "promo/PromoStatics.h"

#include "promo/AppPromoButton.h"
#include "promo/AppPromoCanvas.h"
#include "promo/AppPromoTransform.h"
#include "promo/PromoCompanions.h"

namespace PromoStatics {

void ResetAll() {
    AppPromoButton::ResetStatics();
    AppPromoCanvas::ResetStatics();
    AppPromoTransform::ResetStatics();
    // Must match the initial value in PromoCompanions.h.
    ChangeScene::sceneNumber = 5;
}

nlohmann::ordered_json Dump() {
    nlohmann::ordered_json d;
    d["ShowAdNumber"] = AppPromoTransform::ShowAdNumber;
    d["isAdActive"] = AppPromoTransform::isAdActive;
    d["isAdReadyStatic"] = AppPromoTransform::isAdReadyStatic;
    d["hideAfterAdReady"] = AppPromoTransform::hideAfterAdReady;
    d["keptFrames"] = AppPromoTransform::appPromoFramesStatic.size();
    d["splittedAppIDsArray"] = AppPromoButton::splittedAppIDsArray;
    return d;
}

}  // namespace PromoStatics
