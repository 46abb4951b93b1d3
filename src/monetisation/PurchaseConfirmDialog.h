#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lf {
class SceneObject;
class UiText;
struct StoreProduct;
}  // namespace lf

// The game's confirm step for a store that asks the player first: while the store holds a
// request, the panel shows what is bought and for how much, and a tap on confirm or cancel
// (or Return) answers it; Esc presses cancel (the cancel button is an EscapeTarget).
class PurchaseConfirmDialog : public lf::Behaviour {
public:
    lf::Ref<lf::SceneObject> panel;
    lf::Ref<lf::UiText> question;
    lf::Ref<lf::SceneObject> confirmButton;
    lf::Ref<lf::SceneObject> cancelButton;

    // "Buy 45000 cash for $1.99?", or "Buy No Adverts for $2.99?" for a product that is not cash.
    static std::string Question(const lf::StoreProduct& product);

    // Answers the request on show, if one is: the player confirmed it or turned it down.
    void Answer(bool confirmed);

protected:
    void FrameStep() override;

private:
    // Which button, if any, a tap this frame landed on: 1 confirm, 0 cancel, -1 none.
    int Tapped() const;
};
