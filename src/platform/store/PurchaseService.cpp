/*
 * Passes requests to a concrete store and holds its answers back for a later frame. Connect and
 * Purchase call the store's Begin hooks, the store queues its results through Answer, and
 * DeliverDue raises them as events. Purchases are refused until a successful connect answer has
 * been delivered, not merely queued.
 */
#include "platform/store/PurchaseService.h"

#include "platform/core/Engine.h"
#include "platform/store/ScriptedPurchaseService.h"

namespace lf {

std::unique_ptr<PurchaseService> PurchaseService::CreateDefault() {
    return std::make_unique<ScriptedPurchaseService>(StoreCatalogue{});
}

void PurchaseService::Connect() {
    BeginConnect();
}

Status PurchaseService::Purchase(int position) {
    if (!catalogue_.Holds(position))
        return Error{"store: no product at position " + std::to_string(position) + " of " +
                     std::to_string(catalogue_.size())};
    if (!connected_) return Error{"store: not connected"};
    BeginPurchase(position);
    return {};
}

void PurchaseService::Answer(ConnectResult result) {
    queue_.push_back({Frame(), false, std::move(result), {}});
}

void PurchaseService::Answer(PurchaseResult result) {
    queue_.push_back({Frame(), true, {}, std::move(result)});
}

std::int64_t PurchaseService::Frame() const {
    return attached_ ? engine().time().frameCount() : 0;
}

void PurchaseService::DeliverDue() {
    const std::int64_t now = Frame();
    // Handlers may ask again; what they queue waits for a later frame.
    std::vector<Queued> due;
    // An answer queued in frame 7 stays while now is 7 and is moved to due in frame 8.
    std::erase_if(queue_, [&](Queued& q) {
        if (q.frame >= now) return false;
        due.push_back(std::move(q));
        return true;
    });
    for (Queued& q : due) {
        if (q.isPurchase) {
            OnPurchaseFinished.Raise(q.purchase);
        } else {
            // Set before the event is raised, so a connect handler can call Purchase at once.
            connected_ = q.connect.success;
            OnConnectFinished.Raise(q.connect);
        }
    }
}

}  // namespace lf
