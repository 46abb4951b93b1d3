#include "promo/PromoClickArea.h"

#include "platform/core/GameObject.h"
#include "promo/AppPromoButton.h"

void PromoClickArea::OnButtonClicked() {
    if (auto* button = gameObject().GetComponentInParent<AppPromoButton>()) button->OpenURL();
}
