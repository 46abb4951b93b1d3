#include "monetisation/JCBridge.h"

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/store/PurchaseService.h"
#include "state/StatDump.h"
#include "state/StoredKeys.h"

lf::Event<> JCBridge::NoHandlers() {
    lf::Event<> event;
    event.Remove(0);  // the built-in handler
    return event;
}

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
    const int products = store ? store->catalogue().size() : 0;
    if (num < 1 || num > products) return;
    if (inAppInProgress != 0) return;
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
        const std::string key =
            IS_ADS_REMOVED.empty() ? std::string(StoredKeys::isAdsRemoved) : IS_ADS_REMOVED;
        settings.SetInt(key, 1);
        settings.SetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 1);
    }
    isAdsRemovedVal = 1;
    OnRemoveAds.Raise();
}

void JCBridge::ResetStatics() {
    inAppRequest = 0;
    inAppResponse = 0;
    lbNumber = 0;
    lbScore = 0;
    lbLaunch = false;
    achLaunch = false;
    interstitialLaunch = false;
    rewardvideoAdLaunched = false;
    isAdsRemovedVal = 0;
    purchaseFlag = 0;
    isVideoWatched = 0;
    OnContinueAdRewarded = NoHandlers();
    rewardFlag = 0;
    rewardVideoStatus = RewardVideoStatus::none;
    IS_ADS_REMOVED.clear();
    OnRemoveAds = {};
    OnLaunchAdInterstitial = {};
    OnLaunchRewardVideoAd = {};
    OnBuyInAppNumber = {};
    OnBuyInAppRequest = {};
    inAppMessage.clear();
    inAppInProgress = 0;
    current_ = nullptr;
}

nlohmann::ordered_json JCBridge::DumpStatics() {
    StatDump d;
    d.Add("inAppRequest", inAppRequest);
    d.Add("inAppResponse", inAppResponse);
    d.Add("lbNumber", lbNumber);
    d.Add("lbScore", lbScore);
    d.Add("lbLaunch", lbLaunch);
    d.Add("achLaunch", achLaunch);
    d.Add("interstitialLaunch", interstitialLaunch);
    d.Add("rewardvideoAdLaunched", rewardvideoAdLaunched);
    d.Add("isAdsRemovedVal", isAdsRemovedVal);
    d.Add("purchaseFlag", purchaseFlag);
    d.Add("isVideoWatched", isVideoWatched);
    d.Add("OnContinueAdRewarded", OnContinueAdRewarded);
    d.Add("rewardFlag", rewardFlag);
    d.Add("rewardVideoStatus", static_cast<int>(rewardVideoStatus));
    d.Add("IS_ADS_REMOVED", IS_ADS_REMOVED);
    d.Add("OnRemoveAds", OnRemoveAds);
    d.Add("OnLaunchAdInterstitial", OnLaunchAdInterstitial);
    d.Add("OnLaunchRewardVideoAd", OnLaunchRewardVideoAd);
    d.Add("OnBuyInAppNumber", OnBuyInAppNumber);
    d.Add("OnBuyInAppRequest", OnBuyInAppRequest);
    d.Add("inAppMessage", inAppMessage);
    d.Add("inAppInProgress", inAppInProgress);
    return d.Take();
}
