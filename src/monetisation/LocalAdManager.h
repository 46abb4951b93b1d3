#pragma once

#include <string>
#include <vector>

#include "monetisation/BannerPos.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace lf {
class AdvertService;
enum class BannerAnchor;
}  // namespace lf

// Drives the advert network: a banner at `bannerPos`, interstitials on the bridge's request
// but never more often than `dur_btw_ads`, and rewarded videos kept loaded and shown on
// request. The first manager of a run keeps itself across loads; copies in later scenes
// read the removal flag and leave. Once adverts are removed no banner or interstitial work
// happens again; rewarded videos stay.
class LocalAdManager : public lf::Behaviour {
public:
    // --- shared state and scene values, in declared order
    // The current banner's id with the network, 0 when there is none.
    static inline int banner1 = 0;
    int isVideoActived = 0;
    float _time = 0;
    int INVOKE_REWARD_AD_TIME = 0;
    static inline lf::Ref<LocalAdManager> instance;
    BannerPos bannerPos = BannerPos::LowerCenter;
    static inline bool bannerAdHideInProgress = false;
    float dur_btw_ads = 10;
    static inline float _adsTime = 0;
    bool deletePrefs = false;
    // Devices sent test adverts only.
    std::vector<std::string> testDevices;

    // The network's anchor for a banner position; any value outside the table is the upper
    // centre. Only asked for positions other than `none`.
    static lf::BannerAnchor AnchorOf(BannerPos pos);

    void CreateBannerAd();
    void DestroyBannerAd();
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void OnInterstitialLoaded() {}
    void OnInterstitialFailedLoading() {}
    void OnInterstitialClosed();
    void LoadRewardVideoAd();
    void ShowRewardVideoAd();
    void OnRewardedVideoLoaded();
    void OnRewardedVideoAdFailedToLoad(int error);
    void OnRewardedVideoAdOpened() { isVideoActived = 1; }
    void OnRewardedVideoStarted() { isVideoActived = 1; }
    void OnRewarded(const std::string& item, int amount);
    void OnRewardedVideoAdClosed();
    // Entry points for controls: hide the banner until ShowBanerAd, or show it again.
    void HideBanerAd();
    void ShowBanerAd();

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;
    void OnRemoved() override;

private:
    lf::Routine HideBannerAdIfAvailable();
    static bool Removed();
    lf::AdvertService& Service() const;
    void Subscribe(bool removable);
    void Unsubscribe();

    bool kept_ = false;
    // Subscriptions, removed when the kept manager goes.
    struct Tokens {
        lf::Event<>::Token removeAds = 0, launchInterstitial = 0, launchReward = 0;
        lf::Event<>::Token interstitialLoaded = 0, interstitialFailed = 0, interstitialClosed = 0;
        lf::Event<>::Token rewardLoaded = 0, rewardClosed = 0, rewardStarted = 0, rewardOpened = 0;
        lf::Event<int>::Token rewardFailed = 0;
        lf::Event<std::string, int>::Token rewarded = 0;
    } tokens_;
    bool removableSubscribed_ = false;
    bool rewardSubscribed_ = false;
};
