#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace lf {
struct ConnectResult;
struct PurchaseResult;
}  // namespace lf

// Keeps the connection to the store, turns the bridge's request to buy catalogue product n
// into a store purchase, and publishes the store's answer as a 1-based catalogue position
// on OnInAppPurchasedCompleted. It lives on the kept purchase object: the first one of a
// run keeps itself across loads, later copies destroy themselves.
class LocalBillingManager : public lf::Behaviour {
public:
    // --- shared state, in declared order
    // (success, catalogue position): -1 after a failure, 0 for a product not in the catalogue.
    static inline lf::Event<bool, int> OnInAppPurchasedCompleted;
    static inline lf::Ref<LocalBillingManager> instance;
    static inline int num = 0;
    static inline int Flag = 0;
    static inline bool isBillingConnected = false;
    int connectionResultFlag = 0;
    // The kept purchase object exists.
    static inline bool isCreated = false;

    // Seconds of real time the store may stay silent about a request (while no dialog waits
    // for the player) before the request is given up and the player told.
    float answerTimeout = 20;

    void ConnectBilling();
    void BuyInAppNumber(int productNum);
    void OnConnectFinished(const lf::ConnectResult& result);
    void OnPurchaseFinished(const lf::PurchaseResult& result);
    void OnRestoreFinishedd();

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;
    void OnRemoved() override;

private:
    lf::Routine ConnectTimer();
    // The store never answered: the interlock is lifted and the player told.
    void GiveUpWaiting();

    bool kept_ = false;
    float silentFor_ = 0;
    lf::Event<int>::Token bridgeToken_ = 0;
    lf::Event<lf::ConnectResult>::Token connectToken_ = 0;
    lf::Event<lf::PurchaseResult>::Token purchaseToken_ = 0;
    bool subscribed_ = false;
};
