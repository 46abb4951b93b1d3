/*
 * Turns a cash-pack button press into a purchase request or a failure alert, depending on whether
 * billing is connected. Both entry points go through Request, which leaves its state in Monitor's
 * statics; InappHandler later reads the purchase location there to tell a level purchase from a
 * shop one.
 */
#include "monetisation/CashPackRequest.h"

#include <string>

#include "monetisation/JCBridge.h"
#include "monetisation/LocalBillingManager.h"
#include "platform/core/Engine.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"

void CashPackRequest::buyThisGemPack(int pack) {
    Request(pack, false);
}

void CashPackRequest::buyThisGemPackRunTime(int pack) {
    Request(pack, true);
}

void CashPackRequest::Request(int pack, bool inLevel) {
    if (LocalBillingManager::isBillingConnected) {
        // The alert and the location are set before the bridge is called, so a result that came
        // back during the call would already find them.
        Monitor::alertStatus = AlertStatus::loading;
        if (inLevel) Monitor::inappPurchaseLocation = PurchaseLocation::duringPlay;
        if (LocalBillingManager* manager = LocalBillingManager::instance.Get())
            manager->engine().log().Write("JCBridge.inAppRequest " + std::to_string(pack));
        JCBridge::BuyInAppNumber(pack);
        return;
    }
    Monitor::responseHeading = "Connection Failed!";
    Monitor::responseDescription = "Check your internet connection\n and try again later.";
    Monitor::alertStatus = AlertStatus::response;
    if (inLevel) Monitor::inappPurchaseLocation = PurchaseLocation::duringPlayNotCredited;
}
