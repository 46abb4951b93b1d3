/*
 * Connecting here succeeds only with a non-empty catalogue, and a purchase is held in pending_
 * until AnswerPlayer turns it into a queued result.
 */
#include "platform/store/DesktopPurchaseService.h"

namespace lf {

void DesktopPurchaseService::BeginConnect() {
    if (unreadable_)
        Answer(ConnectResult{false, "desktop store: " + unreadable_->message});
    else if (catalogue().size() == 0)
        Answer(ConnectResult{false, "desktop store: the catalogue is empty"});
    else
        Answer(ConnectResult{true, "desktop store: " + std::to_string(catalogue().size()) +
                                       " products, nothing is charged"});
}

void DesktopPurchaseService::BeginPurchase(int position) {
    // One dialog at a time: a request while one is open cancels the one before.
    if (pending_) AnswerPlayer(false);
    pending_ = PendingPurchase{position, catalogue().At(position)};
}

void DesktopPurchaseService::AnswerPlayer(bool confirmed) {
    if (!pending_) return;
    PurchaseResult result{
        confirmed, pending_->product.id,
        confirmed ? "desktop store: given for nothing" : "desktop store: cancelled by the player"};
    // The result above takes its product id from pending_, so it is built before this reset; a
    // repeated answer then finds nothing pending and returns.
    pending_.reset();
    Answer(std::move(result));
}

}  // namespace lf
