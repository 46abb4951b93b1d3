#pragma once

#include "platform/core/Ref.h"
#include "ui/widgets/ButtonListener.h"

namespace lf {
class UiText;
}

// Buys the store's advert-removal product through the same request (and confirm dialog) as
// a cash pack. Once adverts are gone it says so and no longer answers.
class RemoveAdsButton : public ButtonListener {
public:
    int product = 0;  // 1-based position in the store's catalogue
    lf::Ref<lf::UiText> label;

protected:
    void OnUpdate() override;
    void OnButtonClicked() override;
};
