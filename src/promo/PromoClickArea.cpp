/*
 * Hands a click to the AppPromoButton found among the parents; without one, nothing happens.
 */
#include "promo/PromoClickArea.h"

#include "platform/core/SceneObject.h"
#include "promo/AppPromoButton.h"

void PromoClickArea::OnButtonClicked() {
    if (auto* button = object().FindInParents<AppPromoButton>()) button->OpenURL();
}
