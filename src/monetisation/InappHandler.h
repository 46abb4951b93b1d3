#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

// Credits a bought cash pack to the stored balance, or tells the player the purchase
// did not go through, through the hub's response alert. The catalogue's advert-removal
// product, when bought, removes adverts for good instead.
class InappHandler : public lf::Behaviour {
public:
    // The catalogue identifier of the product that removes adverts ("" for none).
    std::string removeAdsProduct;

    void OnInAppPurchasedCompleted(bool result, int inAppNum);
    void giveThisCashPack(int pack);

protected:
    void StartStep() override;
    void OnRemoved() override;

private:
    lf::Event<bool, int>::Token token_ = 0;
    bool subscribed_ = false;
};
