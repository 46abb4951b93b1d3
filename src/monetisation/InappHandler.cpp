/*
 * Turns a purchase result from the billing manager into a stored change and a message to the
 * player. StartStep subscribes to the results and OnRemoved unsubscribes. Each result leads to
 * advert removal, to giveThisCashPack or to the failure alert, after which the bridge's response
 * is reset. The settings hold the lasting balance, while Monitor's statics carry the alert, the
 * purchase location and a copy of the balance as the score.
 */
#include "monetisation/InappHandler.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "monetisation/JCBridge.h"
#include "monetisation/LocalBillingManager.h"
#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/store/PurchaseService.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"

void InappHandler::StartStep() {
    // The callback holds a Ref instead of a bare pointer, so a result that arrives once this
    // handler is gone is dropped.
    token_ = LocalBillingManager::OnInAppPurchasedCompleted.Add(
        [self = lf::Ref<InappHandler>(this)](bool result, int inAppNum) {
            if (self) self->OnInAppPurchasedCompleted(result, inAppNum);
        });
    subscribed_ = true;
}

void InappHandler::OnRemoved() {
    if (subscribed_) LocalBillingManager::OnInAppPurchasedCompleted.Remove(token_);
    subscribed_ = false;
}

void InappHandler::OnInAppPurchasedCompleted(bool result, int inAppNum) {
    Log(std::string(".........OnInAppPurchasedCompleted") + (result ? "true" : "false"));
    const lf::PurchaseService* store = engine().Find<lf::PurchaseService>();
    // Holds is asked before At, so a number outside the catalogue is never looked up. With no
    // product name set or no store found, a successful purchase is treated as a cash pack.
    const bool removal = result && !removeAdsProduct.empty() && store &&
                         store->catalogue().Holds(inAppNum) &&
                         store->catalogue().At(inAppNum).id == removeAdsProduct;
    if (removal) {
        // Not a cash pack: adverts go for good. Stored here as well as by the bridge, which
        // can only store while its scene holds one.
        lf::Settings& settings = engine().Get<lf::Settings>();
        settings.SetInt(StoredKeys::isAdsRemoved, 1);
        settings.SetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 1);
        JCBridge::RemoveAds();
        Monitor::responseHeading = "Adverts Removed!";
        Monitor::responseDescription = "No more banners or breaks.\nThank you!";
        Monitor::alertStatus = AlertStatus::response;
    } else if (result) {
        giveThisCashPack(inAppNum);
    } else {
        Monitor::responseHeading = "Purchase Unsuccessful!";
        Monitor::responseDescription = "No money was removed\nfrom Your Account.";
        Monitor::alertStatus = AlertStatus::response;
    }
    JCBridge::inAppResponse = 0;
    // This must come after giveThisCashPack, which needs to see duringPlay to recognise a level
    // purchase. Pack 1 has already moved the location to shopOrMenu there; a failed purchase, an
    // advert removal or another pack bought in a level is changed here.
    if (Monitor::inappPurchaseLocation == PurchaseLocation::duringPlay)
        Monitor::inappPurchaseLocation = PurchaseLocation::duringPlayNotCredited;
}

void InappHandler::giveThisCashPack(int pack) {
    Log("giveThisCashPack " + std::to_string(pack));
    lf::Settings& settings = engine().Get<lf::Settings>();
    const auto& table = Monitor::inAppCashGiven;
    // A pack outside the table credits nothing.
    const int cash = pack >= 0 && pack < static_cast<int>(table.size()) ? table[pack] : 0;
    const int balance = settings.GetInt(StoredKeys::availableBalance);
    // At the int limit `after` falls short of balance + cash. With a balance 30 below the limit
    // and a pack of 100, `after - balance` is 30, and the message says that 30 of the 100 keys
    // were added.
    const int after = Saturating::Count(balance, cash);
    settings.SetInt(StoredKeys::availableBalance, after);
    // Tested first, so pack 1 bought in a level shows neither the success nor the limit message;
    // open alerts are closed instead.
    if (pack == 1 && Monitor::inappPurchaseLocation == PurchaseLocation::duringPlay) {
        // Bought from inside a level: the gun buys its bullets with it and play resumes.
        Monitor::isBuyRutimeBulletPressed = BulletPurchase::requested;
        Monitor::inappPurchaseLocation = PurchaseLocation::shopOrMenu;
        if (Monitor* hub = Monitor::delegateObject.Get()) hub->OffAllAlerts();
        Log("OneOne");
    } else if (after - balance < cash) {
        // The balance is at the int limit: say what was added, not what was bought.
        const int added = after - balance;
        Monitor::responseHeading = "Cash Limit Reached!";
        Monitor::responseDescription =
            added == 0 ? "Your cash is at its limit:\nnothing was added."
                       : std::to_string(added) + " of the " + std::to_string(cash) +
                             " keys were added:\nyour cash is at its limit.";
        Monitor::alertStatus = 4;
    } else {
        Monitor::responseHeading = "Purchase Successful!";
        Monitor::responseDescription = std::to_string(cash) + " keys pack purchased.";
        Monitor::alertStatus = AlertStatus::response;
    }
    // Read back from the settings after every branch, so the score matches the balance as stored.
    Monitor::score = settings.GetInt(StoredKeys::availableBalance);
}
