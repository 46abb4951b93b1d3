/*
 * Runs the banner, the interstitials and the rewarded videos from one manager that is kept for the
 * run. SetUp reads the stored removal flag, claims `instance` and subscribes to the bridge's
 * requests and the advert service's callbacks. A request then ends in a Show when an advert is
 * ready, or in a Load when it is not. FrameStep repeats the loads on a timer, which is also how a
 * failed load gets its next try. The outcome of a rewarded video is left in
 * JCBridge::rewardVideoStatus for other code to read.
 */
#include "monetisation/LocalAdManager.h"

#include <algorithm>

#include "monetisation/JCBridge.h"
#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/settings/Settings.h"
#include "state/GameStatics.h"
#include "state/StoredKeys.h"

namespace {
constexpr int kRewardAdReloadSeconds = 15;
}  // namespace

lf::BannerAnchor LocalAdManager::AnchorOf(BannerPos pos) {
    switch (pos) {
        case BannerPos::LowerCenter:
            return lf::BannerAnchor::LowerCenter;
        case BannerPos::LowerLeft:
            return lf::BannerAnchor::LowerLeft;
        case BannerPos::LowerRight:
            return lf::BannerAnchor::LowerRight;
        case BannerPos::UpperCenter:
            return lf::BannerAnchor::UpperCenter;
        case BannerPos::UpperLeft:
            return lf::BannerAnchor::UpperLeft;
        case BannerPos::UpperRight:
            return lf::BannerAnchor::UpperRight;
        default:
            return lf::BannerAnchor::UpperCenter;
    }
}

bool LocalAdManager::Removed() {
    return JCBridge::isAdsRemovedVal != 0;
}

lf::AdvertService& LocalAdManager::Service() const {
    return engine().Get<lf::AdvertService>();
}

void LocalAdManager::SetUp() {
    lf::Settings& settings = engine().Get<lf::Settings>();
    // Wiping comes before the flag is read, so with deletePrefs set the GetInt below falls back to
    // 0 and adverts count as not removed.
    if (deletePrefs) settings.DeleteAll();
    JCBridge::IS_ADS_REMOVED = std::string(StoredKeys::isAdsRemoved);
    JCBridge::isAdsRemovedVal = settings.GetInt(JCBridge::IS_ADS_REMOVED, 0);
    lf::AdvertService& service = Service();
    if (!service.IsInitialized()) service.Initialize();
    // banner1 is static, so a copy in a later scene can take down the banner that the kept manager
    // made.
    if (Removed() && banner1 != 0) DestroyBannerAd();
    // The lines above run for each manager that wakes, the lines below only for the one that
    // stays. A copy leaves with kept_ false, which keeps it out of the start and frame work and
    // out of Unsubscribe.
    if (instance) {
        engine().Destroy(object());
        return;
    }
    instance = this;
    kept_ = true;
    engine().KeepAcrossSceneLoads(object());
    INVOKE_REWARD_AD_TIME = kRewardAdReloadSeconds;
    if (!Removed()) {
        CreateBannerAd();
        LoadInterstitialAd();
        Subscribe(true);
    }
    // The reward handlers must be in place before the first load. OnRewardedVideoAdFailedToLoad
    // clears isVideoActived, and a failure that went unheard would leave it at 1, making
    // LoadRewardVideoAd return early from then on.
    Subscribe(false);
    LoadRewardVideoAd();
    // A negative gap set in the scene becomes 0: -5 turns into 0, and an interstitial then only
    // needs _adsTime to be above 0.
    dur_btw_ads = std::max(dur_btw_ads, 0.0f);
}

// Makes one of two groups of subscriptions: with true the banner and interstitial handlers, with
// false the rewarded video ones. Each handler holds a Ref and tests it before calling, so an event
// raised after the manager has gone does nothing.
void LocalAdManager::Subscribe(bool removable) {
    lf::AdvertService& service = Service();
    const lf::Ref<LocalAdManager> self(this);
    if (removable) {
        tokens_.removeAds = JCBridge::OnRemoveAds.Add([self] {
            if (self) self->DestroyBannerAd();
        });
        tokens_.interstitialLoaded = service.OnInterstitialLoaded.Add([self] {
            if (self) self->OnInterstitialLoaded();
        });
        tokens_.interstitialFailed = service.OnInterstitialFailedToLoad.Add([self] {
            if (self) self->OnInterstitialFailedLoading();
        });
        tokens_.interstitialClosed = service.OnInterstitialClosed.Add([self] {
            if (self) self->OnInterstitialClosed();
        });
        tokens_.launchInterstitial = JCBridge::OnLaunchAdInterstitial.Add([self] {
            if (self) self->ShowInterstitialAd();
        });
        removableSubscribed_ = true;
        return;
    }
    tokens_.rewardLoaded = service.OnRewardedVideoLoaded.Add([self] {
        if (self) self->OnRewardedVideoLoaded();
    });
    tokens_.rewarded = service.OnRewarded.Add([self](const std::string& item, int amount) {
        if (self) self->OnRewarded(item, amount);
    });
    tokens_.rewardClosed = service.OnRewardedVideoClosed.Add([self] {
        if (self) self->OnRewardedVideoAdClosed();
    });
    tokens_.rewardFailed = service.OnRewardedVideoFailedToLoad.Add([self](int error) {
        if (self) self->OnRewardedVideoAdFailedToLoad(error);
    });
    tokens_.rewardStarted = service.OnRewardedVideoStarted.Add([self] {
        if (self) self->OnRewardedVideoStarted();
    });
    tokens_.rewardOpened = service.OnRewardedVideoOpened.Add([self] {
        if (self) self->OnRewardedVideoAdOpened();
    });
    tokens_.launchReward = JCBridge::OnLaunchRewardVideoAd.Add([self] {
        if (self) self->ShowRewardVideoAd();
    });
    rewardSubscribed_ = true;
}

// Undoes just the groups that were made. When adverts were already removed at SetUp, the first
// group's tokens are still 0, and Remove(0) would take an event's built-in handler instead. The
// service is looked up with Find because it may be gone by now, while the bridge's events are
// static and still need cleaning.
void LocalAdManager::Unsubscribe() {
    lf::AdvertService* service = engine().Find<lf::AdvertService>();
    if (removableSubscribed_) {
        JCBridge::OnRemoveAds.Remove(tokens_.removeAds);
        JCBridge::OnLaunchAdInterstitial.Remove(tokens_.launchInterstitial);
        if (service) {
            service->OnInterstitialLoaded.Remove(tokens_.interstitialLoaded);
            service->OnInterstitialFailedToLoad.Remove(tokens_.interstitialFailed);
            service->OnInterstitialClosed.Remove(tokens_.interstitialClosed);
        }
        removableSubscribed_ = false;
    }
    if (rewardSubscribed_) {
        JCBridge::OnLaunchRewardVideoAd.Remove(tokens_.launchReward);
        if (service) {
            service->OnRewardedVideoLoaded.Remove(tokens_.rewardLoaded);
            service->OnRewarded.Remove(tokens_.rewarded);
            service->OnRewardedVideoClosed.Remove(tokens_.rewardClosed);
            service->OnRewardedVideoFailedToLoad.Remove(tokens_.rewardFailed);
            service->OnRewardedVideoStarted.Remove(tokens_.rewardStarted);
            service->OnRewardedVideoOpened.Remove(tokens_.rewardOpened);
        }
        rewardSubscribed_ = false;
    }
}

void LocalAdManager::StartStep() {
    if (!kept_) return;
    lf::AdvertService& service = Service();
    if (!service.IsInitialized()) return;
    for (const std::string& device : testDevices) service.AddTestDevice(device);
}

void LocalAdManager::FrameStep() {
    if (!kept_) return;
    // Game time: a paused game (time scale 0.001) nearly stops both clocks.
    const float dt = engine().time().frameTime();
    _time += dt;
    _adsTime += dt;
    // With the interval at 15, a clock of exactly 15 still waits; the first frame beyond it
    // restarts from 0 and drops the overshoot. Each call below returns early if its advert is
    // already there or, for a rewarded video, on its way.
    if (_time > static_cast<float>(INVOKE_REWARD_AD_TIME)) {
        _time = 0;
        LoadRewardVideoAd();
        if (!Removed()) {
            LoadInterstitialAd();
            CreateBannerAd();
        }
    }
}

void LocalAdManager::OnRemoved() {
    if (!kept_) {
        Log("Destroy new copy of LocaAdManger");
        return;
    }
    Log("ON DESTROY CALLED : Destroy LocaladManager..............");
    Unsubscribe();
}

void LocalAdManager::CreateBannerAd() {
    if (banner1 != 0 || bannerPos == BannerPos::none) return;
    banner1 = Service().CreateBanner(AnchorOf(bannerPos), lf::BannerSize::FullWidth);
    Log("....banner1" + std::to_string(banner1));
}

void LocalAdManager::DestroyBannerAd() {
    if (banner1 == 0) {
        Log("Already DestroyBannerAd");
        return;
    }
    Log("REmoveAdssDestroyed..............");
    Service().DestroyBanner(banner1);
    // Back to 0 so that hiding and showing skip the destroyed id and CreateBannerAd no longer
    // takes it for a live banner.
    banner1 = 0;
    engine().Get<lf::Settings>().SetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 1);
}

void LocalAdManager::LoadInterstitialAd() {
    lf::AdvertService& service = Service();
    if (!service.IsInterstitialReady()) service.Load(lf::AdvertKind::interstitial);
}

void LocalAdManager::ShowInterstitialAd() {
    if (Removed()) return;
    lf::AdvertService& service = Service();
    // Both conditions must hold, and the gap is strict: with dur_btw_ads at 10, a request at 10.0
    // seconds is refused and one at 10.1 passes. _adsTime starts at 0, so the first interstitial
    // of a run waits as well.
    if (service.IsInterstitialReady() && _adsTime > dur_btw_ads) {
        _adsTime = 0;
        service.Show(lf::AdvertKind::interstitial);
        return;
    }
    // Not remembered: nothing shows later on this request's behalf.
    LoadInterstitialAd();
}

void LocalAdManager::OnInterstitialClosed() {
    // Restarted here as well as at Show, so the gap is counted from the moment the player closes
    // the advert.
    _adsTime = 0;
    LoadInterstitialAd();
}

void LocalAdManager::LoadRewardVideoAd() {
    lf::AdvertService& service = Service();
    if (isVideoActived != 0 || service.IsRewardedVideoReady()) return;
    // isVideoActived is 1 from the request until a failure or a close, and blocks a second load
    // meanwhile. It is set before Load so that a failure reported during the call can still reset
    // it.
    isVideoActived = 1;
    service.Load(lf::AdvertKind::rewardedVideo);
}

void LocalAdManager::ShowRewardVideoAd() {
    lf::AdvertService& service = Service();
    if (service.IsRewardedVideoReady()) {
        Log("........RewardedVideoReadyToShow");
        service.Show(lf::AdvertKind::rewardedVideo);
        return;
    }
    Log("........LoadRewardAdAndShow");
    // Loads without remembering the request: a video that arrives later is shown by the next call,
    // not by itself.
    LoadRewardVideoAd();
}

void LocalAdManager::OnRewardedVideoLoaded() {
    isVideoActived = 1;
    Log("*********OnRewardedVideoLoaded");
}

void LocalAdManager::OnRewardedVideoAdFailedToLoad(int /*error*/) {
    isVideoActived = 0;
    Log("*********OnRewardedVideoAdFailedToLoad");
}

void LocalAdManager::OnRewarded(const std::string& /*item*/, int /*amount*/) {
    Log("*********OnRewarded");
    // Only marks the video as watched; OnRewardedVideoAdClosed turns this into giveReward, so it
    // has to arrive before the close.
    JCBridge::rewardVideoStatus = RewardVideoStatus::completeWatched;
}

void LocalAdManager::OnRewardedVideoAdClosed() {
    Log("*********OnRewardedVideoAdClosed");
    // Off mobile, closing the video counts as having watched it.
    if (!Service().IsMobile()) JCBridge::rewardVideoStatus = RewardVideoStatus::completeWatched;
    // Only completeWatched earns the reward. A giveReward left from an earlier video is not
    // enough: if the next one is closed early on mobile, 3 becomes 4, dontGiveReward.
    JCBridge::rewardVideoStatus = JCBridge::rewardVideoStatus == RewardVideoStatus::completeWatched
                                      ? RewardVideoStatus::giveReward
                                      : RewardVideoStatus::dontGiveReward;
    // Must be cleared before the load below, which would otherwise return at once. Resetting _time
    // puts the next timed reload a full interval away.
    isVideoActived = 0;
    _time = 0;
    LoadRewardVideoAd();
}

void LocalAdManager::HideBanerAd() {
    if (Removed()) return;
    bannerAdHideInProgress = true;
    StartRoutine(HideBannerAdIfAvailable());
}

void LocalAdManager::ShowBanerAd() {
    // Cleared even when there is no banner, since this is what ends the hiding routine; left set,
    // the routine would hide the banner again on the next frame.
    bannerAdHideInProgress = false;
    if (!Removed() && banner1 != 0) Service().ShowBanner(banner1);
}

// Hides the banner again on each frame until ShowBanerAd clears the flag or adverts are removed.
// banner1 is read anew each time because the banner may be created or destroyed between frames.
lf::Routine LocalAdManager::HideBannerAdIfAvailable() {
    if (!bannerAdHideInProgress) co_return;
    if (banner1 != 0) Service().HideBanner(banner1);
    co_await lf::NextFrame{};
    while (true) {
        if (Removed() || !bannerAdHideInProgress) co_return;
        // A banner the network showed again, or one the tick made, goes again.
        if (banner1 != 0) Service().HideBanner(banner1);
        co_await lf::NextFrame{};
    }
}

namespace {
// Initialising this constant registers the list at program start. It holds the static fields only;
// isVideoActived and _time belong to one object and are left out.
[[maybe_unused]] const bool kLocalAdManagerListed =
    GameStatics::Register(SharedFields("LocalAdManager")
                              .Add(SHARED(LocalAdManager, banner1))
                              .Add(SHARED(LocalAdManager, instance))
                              .Add(SHARED(LocalAdManager, bannerAdHideInProgress))
                              .Add(SHARED(LocalAdManager, _adsTime)));
}  // namespace
