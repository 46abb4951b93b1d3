/*
 * Carries a purchase from the bridge to the store and its answer back to the game. JCBridge raises
 * OnBuyInAppNumber, BuyInAppNumber passes the request on, and OnPurchaseFinished publishes the
 * result. The shared interlock JCBridge::inAppInProgress is set by the bridge and must be cleared
 * here on every way out: a refused request, an answer, or a silence that FrameStep measures and
 * GiveUpWaiting ends. Problems reach the player through the Monitor's response fields.
 */
#include "monetisation/LocalBillingManager.h"

#include <string>

#include "monetisation/JCBridge.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/settings/Settings.h"
#include "platform/store/PurchaseService.h"
#include "state/GameStatics.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {
const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}
}  // namespace

void LocalBillingManager::SetUp() {
    if (isCreated) {
        // The purchase object of an earlier scene is the live one; this copy leaves.
        engine().Destroy(object());
        return;
    }
    isCreated = true;
    kept_ = true;
    engine().KeepAcrossSceneLoads(object());
    Log("Awake ..... " + engine().Get<lf::PurchaseService>().name());
    if (!instance) {
        instance = this;
        StartRoutine(ConnectTimer());
        // There is no phone store's product list on a desktop: never loaded.
        Log("......false");
    }
}

// Makes its first try a tenth of a second after waking and then one each second; ConnectBilling
// itself decides whether there is anything to ask.
lf::Routine LocalBillingManager::ConnectTimer() {
    co_await lf::Seconds{0.1f};
    while (true) {
        ConnectBilling();
        co_await lf::Seconds{1};
    }
}

void LocalBillingManager::StartStep() {
    lf::PurchaseService& store = engine().Get<lf::PurchaseService>();
    purchaseToken_ = store.OnPurchaseFinished.Add(
        [self = lf::Ref<LocalBillingManager>(this)](const lf::PurchaseResult& r) {
            if (self) self->OnPurchaseFinished(r);
        });
    connectToken_ = store.OnConnectFinished.Add(
        [self = lf::Ref<LocalBillingManager>(this)](const lf::ConnectResult& r) {
            if (self) self->OnConnectFinished(r);
        });
    bridgeToken_ =
        JCBridge::OnBuyInAppNumber.Add([self = lf::Ref<LocalBillingManager>(this)](int n) {
            if (self) self->BuyInAppNumber(n);
        });
    subscribed_ = true;
}

void LocalBillingManager::OnRemoved() {
    // A copy destroyed before its start step still holds zero tokens, and Remove(0) would take an
    // event's built-in handler, so it must leave here.
    if (!subscribed_) return;
    if (lf::PurchaseService* store = engine().Find<lf::PurchaseService>()) {
        store->OnPurchaseFinished.Remove(purchaseToken_);
        store->OnConnectFinished.Remove(connectToken_);
    }
    JCBridge::OnBuyInAppNumber.Remove(bridgeToken_);
    subscribed_ = false;
}

void LocalBillingManager::ConnectBilling() {
    lf::PurchaseService& store = engine().Get<lf::PurchaseService>();
    if (store.IsConnected() || connectionResultFlag != 0) return;
    connectionResultFlag = 1;
    store.Connect();
}

void LocalBillingManager::BuyInAppNumber(int productNum) {
    lf::PurchaseService& store = engine().Get<lf::PurchaseService>();
    // Gives the new request the full answerTimeout, whatever an earlier one used up.
    silentFor_ = 0;
    lf::Status asked = store.IsConnected() ? store.Purchase(productNum)
                                           : lf::Status(lf::Error{"store: not connected"});
    // The store took the request. The interlock stays at 1 until OnPurchaseFinished or the timeout
    // clears it.
    if (asked) return;
    // Nothing will answer a request that never reached the store, so the interlock is
    // lifted now rather than blocking every later purchase for the rest of the run.
    Log(asked.error().message);
    JCBridge::inAppInProgress = 0;
    // Only a missing connection raises the alert; a refusal from a connected store is just logged.
    // The purchase location changes only if it was duringPlay, so purchases begun elsewhere keep
    // theirs.
    if (!store.IsConnected()) {
        Monitor::responseHeading = "Connection Failed!";
        Monitor::responseDescription = "Check your internet connection\n and try again later.";
        Monitor::alertStatus = AlertStatus::response;
        if (Monitor::inappPurchaseLocation == PurchaseLocation::duringPlay)
            Monitor::inappPurchaseLocation = PurchaseLocation::duringPlayNotCredited;
    }
}

void LocalBillingManager::OnConnectFinished(const lf::ConnectResult& result) {
    isBillingConnected = result.success;
    Log(std::string("connection ") + TrueFalse(result.success));
    Log("connection message " + result.message);
}

// Turns the store's product id into a catalogue position: a successful purchase of the third
// product is published as (true, 3).
void LocalBillingManager::OnPurchaseFinished(const lf::PurchaseResult& result) {
    int position = -1;
    if (result.success)
        position = engine().Get<lf::PurchaseService>().catalogue().PositionOf(result.productId);
    // Written before the event so that a listener can read it from the bridge too.
    JCBridge::inAppResponse = position;
    Log("Response " + std::to_string(position));
    OnInAppPurchasedCompleted.Raise(result.success, position);
    // Cleared after the event, so a listener that asks for another purchase while handling this
    // one is refused by JCBridge::BuyInAppNumber.
    JCBridge::inAppInProgress = 0;
    silentFor_ = 0;
}

void LocalBillingManager::OnRestoreFinishedd() {
    Log("OnRestoreFinished");
    Log("isAdsRemoved..." +
        std::to_string(engine().Get<lf::Settings>().GetInt(StoredKeys::isAdsRemoved)));
}

// Measures how long the store has been silent about the current request. The count returns to 0
// whenever nothing is outstanding or the dialog is open, so the store has the whole timeout again
// once the player has answered. With answerTimeout at 20, a count of exactly 20 still waits and
// the next frame gives up.
void LocalBillingManager::FrameStep() {
    if (!kept_ || JCBridge::inAppInProgress == 0) {
        silentFor_ = 0;
        return;
    }
    // The player reading the confirm dialog is not the store being silent.
    if (engine().Get<lf::PurchaseService>().AwaitingPlayer()) {
        silentFor_ = 0;
        return;
    }
    // Real time: a paused game runs its clock at a thousandth.
    silentFor_ += engine().time().realFrameTime();
    if (silentFor_ > answerTimeout) GiveUpWaiting();
}

// Sets inAppResponse to 0 and does not raise OnInAppPurchasedCompleted, so its listeners learn
// nothing from a timeout; the alert is the only notice. The store subscription stays, and an
// answer that comes later still goes through OnPurchaseFinished.
void LocalBillingManager::GiveUpWaiting() {
    Log("Purchase not answered after " + std::to_string(static_cast<int>(answerTimeout)) + " s");
    silentFor_ = 0;
    JCBridge::inAppInProgress = 0;
    JCBridge::inAppResponse = 0;
    if (Monitor::inappPurchaseLocation == PurchaseLocation::duringPlay)
        Monitor::inappPurchaseLocation = PurchaseLocation::duringPlayNotCredited;
    Monitor::responseHeading = "No Answer From Store";
    Monitor::responseDescription = "The purchase did not finish.\nTry again later.";
    Monitor::alertStatus = AlertStatus::response;
}

namespace {
// Lists the static fields alone; connectionResultFlag, the tokens and the silence count belong to
// one object.
[[maybe_unused]] const bool kLocalBillingManagerListed =
    GameStatics::Register(SharedFields("LocalBillingManager")
                              .Add(SHARED(LocalBillingManager, OnInAppPurchasedCompleted))
                              .Add(SHARED(LocalBillingManager, instance))
                              .Add(SHARED(LocalBillingManager, num))
                              .Add(SHARED(LocalBillingManager, Flag))
                              .Add(SHARED(LocalBillingManager, isBillingConnected))
                              .Add(SHARED(LocalBillingManager, isCreated)));
}  // namespace
