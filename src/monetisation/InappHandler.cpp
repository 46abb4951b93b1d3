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
#include "state/StoredKeys.h"

void InappHandler::StartStep() {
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
    // Saturates rather than wrapping a balance that is already near the top.
    const long long credited = static_cast<long long>(balance) + cash;
    settings.SetInt(StoredKeys::availableBalance,
                    static_cast<int>(std::min<long long>(credited, INT32_MAX)));
    if (pack == 1 && Monitor::inappPurchaseLocation == PurchaseLocation::duringPlay) {
        // Bought from inside a level: the gun buys its bullets with it and play resumes.
        Monitor::isBuyRutimeBulletPressed = BulletPurchase::requested;
        Monitor::inappPurchaseLocation = PurchaseLocation::shopOrMenu;
        if (Monitor* hub = Monitor::delegateObject.Get()) hub->OffAllAlerts();
        Log("OneOne");
    } else {
        Monitor::responseHeading = "Purchase Successful!";
        Monitor::responseDescription = std::to_string(cash) + " keys pack purchased.";
        Monitor::alertStatus = AlertStatus::response;
    }
    Monitor::score = settings.GetInt(StoredKeys::availableBalance);
}
