/*
 * Relays the game's requests as static events and shared flags, so callers need no bridge object.
 * Advert and purchase requests are raised as events that LocalAdManager and LocalBillingManager
 * handle, while score, leaderboard and achievement requests only set fields for other code to
 * read. Purchases pass one at a time through inAppInProgress, set here and cleared by the billing
 * manager. The statics reach logging, settings and the store through current_, the bridge that
 * woke last.
 */
#include "monetisation/JCBridge.h"

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/store/PurchaseService.h"
#include "state/GameStatics.h"
#include "state/StoredKeys.h"

lf::Event<> JCBridge::NoHandlers() {
    lf::Event<> event;
    event.Remove(0);  // the built-in handler
    return event;
}

// Clears the request fields but leaves inAppInProgress alone, so a purchase still waiting for its
// answer keeps blocking a second one across a scene load. The advert removal flag and
// rewardVideoStatus survive as well.
void JCBridge::SetUp() {
    inAppRequest = 0;
    inAppResponse = 0;
    lbNumber = 0;
    lbScore = 0;
    purchaseFlag = 0;
    rewardFlag = 0;
    lbLaunch = false;
    achLaunch = false;
    interstitialLaunch = false;
    current_ = this;
}

void JCBridge::OnRemoved() {
    // Another bridge may have woken before this one goes; clearing without the test would drop
    // that newer reference.
    if (current_.Get() == this) current_ = nullptr;
}

void JCBridge::SubmitScore(int position, int score) {
    lbNumber = position;
    lbScore = score;
}

void JCBridge::LaunchLeaderboards() {
    lbLaunch = true;
}

void JCBridge::LaunchAchievements() {
    achLaunch = true;
}

void JCBridge::LaunchAdInterstitial() {
    JCBridge* bridge = current_.Get();
    if (isAdsRemovedVal != 0) {
        if (bridge) bridge->Log("Already Ads Removed ");
        return;
    }
    if (bridge) bridge->Log("LaunchAdInterstitial ");
    OnLaunchAdInterstitial.Raise();
}

void JCBridge::BuyInAppNumber(int num) {
    JCBridge* bridge = current_.Get();
    lf::PurchaseService* store = bridge ? bridge->engine().Find<lf::PurchaseService>() : nullptr;
    // Without a bridge or a store the count is 0 and every number is refused. With three products,
    // 1 to 3 pass, while 0 and 4 return before the interlock is touched.
    const int products = store ? store->catalogue().size() : 0;
    if (num < 1 || num > products) return;
    if (inAppInProgress != 0) return;
    // Set before the events are raised, because the billing manager's handler puts it back to 0
    // when the store refuses the request. Setting it afterwards would overwrite that.
    inAppInProgress = 1;
    OnBuyInAppRequest.Raise();
    OnBuyInAppNumber.Raise(num);
}

void JCBridge::LaunchRewardVideoAd() {
    OnLaunchRewardVideoAd.Raise();
}

void JCBridge::RemoveAds() {
    JCBridge* bridge = current_.Get();
    if (bridge) {
        bridge->Log("REmoveAdsss subs " + std::to_string(OnRemoveAds.HandlerCount()));
        lf::Settings& settings = bridge->engine().Get<lf::Settings>();
        // LocalAdManager::SetUp fills IS_ADS_REMOVED with this same stored key; the fallback
        // covers a call made before any manager has woken.
        const std::string key =
            IS_ADS_REMOVED.empty() ? std::string(StoredKeys::isAdsRemoved) : IS_ADS_REMOVED;
        settings.SetInt(key, 1);
        settings.SetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 1);
    }
    // Set before the event so that handlers already see adverts as removed. Without a bridge this
    // still happens, but nothing is written to the settings.
    isAdsRemovedVal = 1;
    OnRemoveAds.Raise();
}

// A member's initialiser, so that the list reaches the bridge's private bookkeeping too.
const bool JCBridge::listed_ =
    GameStatics::Register(SharedFields("JCBridge")
                              .Add(SHARED(JCBridge, inAppRequest))
                              .Add(SHARED(JCBridge, inAppResponse))
                              .Add(SHARED(JCBridge, lbNumber))
                              .Add(SHARED(JCBridge, lbScore))
                              .Add(SHARED(JCBridge, lbLaunch))
                              .Add(SHARED(JCBridge, achLaunch))
                              .Add(SHARED(JCBridge, interstitialLaunch))
                              .Add(SHARED(JCBridge, rewardvideoAdLaunched))
                              .Add(SHARED(JCBridge, isAdsRemovedVal))
                              .Add(SHARED(JCBridge, purchaseFlag))
                              .Add(SHARED(JCBridge, isVideoWatched))
                              .Add(SHARED(JCBridge, OnContinueAdRewarded))
                              .Add(SHARED(JCBridge, rewardFlag))
                              .Add(SHARED(JCBridge, rewardVideoStatus))
                              .Add(SHARED(JCBridge, IS_ADS_REMOVED))
                              .Add(SHARED(JCBridge, OnRemoveAds))
                              .Add(SHARED(JCBridge, OnLaunchAdInterstitial))
                              .Add(SHARED(JCBridge, OnLaunchRewardVideoAd))
                              .Add(SHARED(JCBridge, OnBuyInAppNumber))
                              .Add(SHARED(JCBridge, OnBuyInAppRequest))
                              .Add(SHARED(JCBridge, inAppMessage))
                              .Add(SHARED(JCBridge, inAppInProgress))
                              .Hidden(SHARED(JCBridge, current_)));
