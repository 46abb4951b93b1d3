/*
 * Shows or hides the confirm panel to match the store's pending purchase and passes the player's
 * answer back. FrameStep polls AwaitingPlayer, fills in the question, and from the frame after
 * opening reads Tapped and hands the result to Answer. The panel closes on a later frame, once the
 * store no longer reports a pending purchase.
 */
#include "monetisation/PurchaseConfirmDialog.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/UiSystem.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "platform/store/PurchaseService.h"

// A title takes precedence over the cash amount. The price always has two decimals, so 2.5 reads
// $2.50.
std::string PurchaseConfirmDialog::Question(const lf::StoreProduct& product) {
    char price[32];
    std::snprintf(price, sizeof price, "$%.2f", product.price);
    const std::string what =
        product.title.empty() ? std::to_string(product.cash) + " cash" : product.title;
    return "Buy " + what + " for " + price + "?";
}

namespace {
// Climbs from the object hit through its parents, so a tap on a label inside a button counts as
// the button. A missing hit or button gives false.
bool Within(const lf::SceneObject* hit, const lf::SceneObject* button) {
    for (const lf::Transform* t = hit ? &hit->transform() : nullptr; t && button; t = t->parent())
        if (&t->object() == button) return true;
    return false;
}
}  // namespace

int PurchaseConfirmDialog::Tapped() const {
    lf::Input& input = engine().Get<lf::Input>();
    if (input.GetKeyDown("return") || input.GetKeyDown("enter")) return 1;
    // Only touches that begin this frame count, and the first one to land on a button decides.
    for (const lf::Touch& touch : input.touches()) {
        if (touch.phase != lf::TouchPhase::Began) continue;
        lf::Component* hit = engine().Get<lf::UiSystem>().CastRay(touch.position);
        const lf::SceneObject* on = hit ? &hit->object() : nullptr;
        if (Within(on, confirmButton.Get())) return 1;
        if (Within(on, cancelButton.Get())) return 0;
    }
    return -1;
}

void PurchaseConfirmDialog::Answer(bool confirmed) {
    lf::PurchaseService& store = engine().Get<lf::PurchaseService>();
    const lf::SceneObject* shown = panel.Get();
    // Checked again because Answer is public: a call while the panel is hidden or nothing is
    // pending does nothing.
    if (store.AwaitingPlayer() && shown && shown->activeFlag()) store.AnswerPlayer(confirmed);
}

void PurchaseConfirmDialog::FrameStep() {
    lf::PurchaseService& store = engine().Get<lf::PurchaseService>();
    const lf::PendingPurchase* pending = store.AwaitingPlayer();
    lf::SceneObject* shown = panel.Get();
    if (!shown) return;
    if (!pending) {
        if (shown->activeFlag()) shown->SetActiveFlag(false);
        return;
    }
    if (lf::UiText* text = question.Get()) text->text = Question(pending->product);
    if (!shown->activeFlag()) {
        shown->SetActiveFlag(true);
        // The tap that opened the dialog is not an answer to it.
        return;
    }
    if (int answer = Tapped(); answer >= 0) Answer(answer == 1);
}
