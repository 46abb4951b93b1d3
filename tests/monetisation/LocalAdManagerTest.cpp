/*
 * Exercises LocalAdManager against a scripted network, so loads, closes and rewards happen when a
 * test says so. Requests go in through JCBridge, the manager turns them into loads or shows, and a
 * close is reported back on a later frame. One clock spaces the interstitials and another drives a
 * reload tick every 15 seconds, which is why the tests step just past those times. The manager
 * outlives a change of scene, and two tests load a second scene to see what a new copy does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "monetisation/JCBridge.h"
#include "monetisation/LocalAdManager.h"
#include "platform/ads/ScriptedAdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "scenes/AdvertTemplates.h"
#include "scenes/PurchaseTemplates.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"

namespace {

using lf::AdvertKind;
using Script = lf::ScriptedAdvertService::Script;
using LoadAnswer = lf::ScriptedAdvertService::LoadAnswer;

// A scene with the bridge and the game's advert object only, on a scripted network.
class LocalAdManagerTest : public GameFixture {
protected:
    LocalAdManagerTest() {
        engine().scenes().Register("AdsOnly", [](lf::Engine& e) {
            e.Spawn(PurchaseTemplates::Bridge());
            e.Spawn(AdvertTemplates::Manager());
        });
    }
    // The network, then the scene; `script` applies to both kinds unless changed after.
    void Open(Script script = {}, const char* scene = "AdsOnly") {
        // The network must be in the engine before the scene loads, because the manager
        // initialises it and asks for its first loads on waking. The two frames at the end let
        // those loads be answered.
        auto ads = std::make_unique<lf::ScriptedAdvertService>(script);
        ads_ = ads.get();
        engine().Add<lf::AdvertService>(std::move(ads));
        engine().LoadSceneNow(scene);
        engine().StepFrames(2);
    }
    // A scene whose manager is built with these scene values.
    void RegisterWith(const char* scene, BannerPos pos, bool deletePrefs = false) {
        // The values are captured by copy, since this function runs when the scene is loaded,
        // after RegisterWith has returned.
        engine().scenes().Register(scene, [pos, deletePrefs](lf::Engine& e) {
            e.Spawn(PurchaseTemplates::Bridge());
            lf::SceneObject& o = e.CreateObject("AdManager");
            auto& manager = o.Add<LocalAdManager>();
            manager.bannerPos = pos;
            manager.deletePrefs = deletePrefs;
        });
    }
    LocalAdManager& Manager() { return *LocalAdManager::instance.Get(); }
    int Lines(const std::string& line) const {
        const auto& lines = const_cast<LocalAdManagerTest*>(this)->log().lines;
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Shows an interstitial (the interval allowing) and lets the network close it.
    void ShowAndClose() {
        // Call this with the interval already past. The close callback sets _adsTime to 0 and the
        // same frame adds its 1/60 s, about 0.017, hence a limit of 0.02 instead of 0. On return
        // the next interstitial is ready and the interval has just begun.
        JCBridge::LaunchAdInterstitial();
        ASSERT_TRUE(ads_->onScreen(AdvertKind::interstitial));
        ads_->CloseNow(AdvertKind::interstitial);
        engine().StepFrames(1);  // the close callback, then that frame's own time
        ASSERT_LT(LocalAdManager::_adsTime, 0.02f);
        engine().StepFrames(2);  // the next one loads
        ASSERT_TRUE(ads_->IsInterstitialReady());
    }

    lf::ScriptedAdvertService* ads_ = nullptr;
};

TEST_F(LocalAdManagerTest, WakingInitialisesTheNetworkMakesTheBannerAndLoadsBothKinds) {
    Open();
    ASSERT_TRUE(LocalAdManager::instance);
    EXPECT_TRUE(ads_->IsInitialized());
    EXPECT_EQ(ads_->testDevices().size(), 4u);
    for (const std::string& id : ads_->testDevices()) {
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    }
    const lf::Banner* banner = ads_->FindBanner(LocalAdManager::banner1);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->anchor, lf::BannerAnchor::LowerCenter);
    EXPECT_EQ(banner->size, lf::BannerSize::FullWidth);
    EXPECT_TRUE(log().Contains("....banner1" + std::to_string(LocalAdManager::banner1)));
    EXPECT_TRUE(ads_->IsInterstitialReady());
    EXPECT_TRUE(ads_->IsRewardedVideoReady());
    EXPECT_EQ(Manager().isVideoActived, 1);
    EXPECT_EQ(Manager().INVOKE_REWARD_AD_TIME, 15);
    EXPECT_EQ(JCBridge::IS_ADS_REMOVED, "isAdsRemoved");
    EXPECT_TRUE(log().Contains("*********OnRewardedVideoLoaded"));
}

// The interval counts from the last close: 4 s after it a request only asks for a load,
// 11 s after it the ready interstitial shows and the interval starts again.
TEST_F(LocalAdManagerTest, AnInterstitialWaitsForTheIntervalAfterTheLastClose) {
    Open();
    engine().StepSeconds(11);  // the first one waits for the interval from the start too
    ShowAndClose();
    engine().StepSeconds(4);
    // An interstitial is ready at this point, so the refusal comes from the interval and not from
    // a lack of adverts.
    JCBridge::LaunchAdInterstitial();
    EXPECT_FALSE(ads_->onScreen(AdvertKind::interstitial));
    EXPECT_EQ(ads_->shown(AdvertKind::interstitial), 1);
    engine().StepSeconds(7);  // 11 s after the close
    JCBridge::LaunchAdInterstitial();
    EXPECT_TRUE(ads_->onScreen(AdvertKind::interstitial));
    EXPECT_EQ(ads_->shown(AdvertKind::interstitial), 2);
    // No frame has run since the request, so the exact 0 means that showing resets the clock as
    // well as closing.
    EXPECT_FLOAT_EQ(LocalAdManager::_adsTime, 0);
}

TEST_F(LocalAdManagerTest, ARequestWithNothingReadyAsksForALoadAndIsNotRemembered) {
    Script fails;
    fails.load = LoadAnswer::fail;
    Open(fails);
    EXPECT_FALSE(ads_->IsInterstitialReady());
    const int asked = ads_->loadsAsked(AdvertKind::interstitial);
    engine().StepSeconds(11);
    JCBridge::LaunchAdInterstitial();
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::interstitial), asked + 1);
    // Loads asked for from now on succeed. The next request starts one, yet the shown count stays
    // at 0, because a request that finds nothing ready ends there.
    ads_->script(AdvertKind::interstitial).load = LoadAnswer::ready;
    JCBridge::LaunchAdInterstitial();  // the load it asked for has already failed
    engine().StepFrames(5);
    EXPECT_TRUE(ads_->IsInterstitialReady()) << "the second request's load came back";
    EXPECT_EQ(ads_->shown(AdvertKind::interstitial), 0) << "nothing shows on a request's behalf";
}

TEST_F(LocalAdManagerTest, WithPositionNoneNoBannerIsEverMade) {
    RegisterWith("NoBanner", BannerPos::none);
    Open({}, "NoBanner");
    engine().StepSeconds(32);  // two reload ticks
    EXPECT_EQ(LocalAdManager::banner1, 0);
    EXPECT_TRUE(ads_->banners().empty());
}

TEST_F(LocalAdManagerTest, APositionOutsideTheTableGoesToTheUpperCentre) {
    // The fallback is the upper centre, so the result cannot be mistaken for the lower centre that
    // the game's own manager uses.
    RegisterWith("OddBanner", static_cast<BannerPos>(42));
    Open({}, "OddBanner");
    ASSERT_NE(ads_->FindBanner(LocalAdManager::banner1), nullptr);
    EXPECT_EQ(ads_->FindBanner(LocalAdManager::banner1)->anchor, lf::BannerAnchor::UpperCenter);
}

TEST_F(LocalAdManagerTest, StoredRemovalAtStartLeavesOnlyRewardedVideosWhichReloadEvery15s) {
    settings().SetInt(StoredKeys::isAdsRemoved, 1);
    Script fails;
    fails.load = LoadAnswer::fail;
    Open(fails);
    EXPECT_EQ(JCBridge::isAdsRemovedVal, 1);
    EXPECT_EQ(LocalAdManager::banner1, 0);
    EXPECT_TRUE(ads_->banners().empty());
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::interstitial), 0);
    EXPECT_EQ(JCBridge::OnRemoveAds.HandlerCount(), 1u) << "only the do-nothing handler";
    EXPECT_EQ(JCBridge::OnLaunchAdInterstitial.HandlerCount(), 1u);
    EXPECT_EQ(ads_->OnInterstitialClosed.HandlerCount(), 1u);
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::rewardedVideo), 1);
    EXPECT_EQ(Manager().isVideoActived, 0) << "the failed load clears it";
    // As loads keep failing, each tick finds no video and asks again: one load at waking, a second
    // after 15.5 s and a third after 31 s, which is past the tick at 30.
    engine().StepSeconds(15.5);
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::rewardedVideo), 2);
    engine().StepSeconds(15.5);
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::rewardedVideo), 3);
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::interstitial), 0);
    EXPECT_TRUE(ads_->banners().empty());
}

TEST_F(LocalAdManagerTest, RemovalWithABannerUpDestroysItAtOnceAndNoTickMakesAnother) {
    Open();
    ASSERT_NE(LocalAdManager::banner1, 0);
    JCBridge::RemoveAds();
    EXPECT_TRUE(ads_->banners().empty()) << "inside the call";
    EXPECT_EQ(LocalAdManager::banner1, 0);
    EXPECT_EQ(settings().GetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo), 1);
    EXPECT_TRUE(log().Contains("REmoveAdssDestroyed.............."));
    JCBridge::RemoveAds();  // a second removal finds no banner
    EXPECT_TRUE(log().Contains("Already DestroyBannerAd"));
    // This covers two reload ticks and also takes the interval well past its end, so the
    // interstitial requested next is held back by the removal alone.
    engine().StepSeconds(32);
    EXPECT_TRUE(ads_->banners().empty());
    JCBridge::LaunchAdInterstitial();
    EXPECT_EQ(ads_->shown(AdvertKind::interstitial), 0);
    // Rewarded videos stay.
    JCBridge::LaunchRewardVideoAd();
    EXPECT_TRUE(ads_->onScreen(AdvertKind::rewardedVideo));
}

// One way for a rewarded video to close: the platform, whether the network granted the reward, and
// the status expected afterwards.
struct CloseCase {
    const char* name;
    bool mobile;
    bool rewarded;
    RewardVideoStatus status;
};

class RewardedCloseTest : public LocalAdManagerTest,
                          public ::testing::WithParamInterface<CloseCase> {};

// On mobile the network's grant decides the status, while on desktop a close gives the reward even
// without a grant. SetMobile can follow Open because the platform counts at the close, not at the
// load.
TEST_P(RewardedCloseTest, TheCloseDecidesTheReward) {
    const CloseCase c = GetParam();
    Open();
    ads_->SetMobile(c.mobile);
    JCBridge::LaunchRewardVideoAd();
    ASSERT_TRUE(ads_->onScreen(AdvertKind::rewardedVideo));
    EXPECT_TRUE(log().Contains("........RewardedVideoReadyToShow"));
    ads_->CloseNow(AdvertKind::rewardedVideo, c.rewarded);
    EXPECT_EQ(JCBridge::rewardVideoStatus, RewardVideoStatus::none) << "not inside the call";
    engine().StepFrames(1);
    EXPECT_EQ(JCBridge::rewardVideoStatus, c.status);
    // The line logged when the video loaded begins with the same text, so the unrewarded cases
    // depend on Contains comparing whole lines.
    EXPECT_EQ(log().Contains("*********OnRewarded"), c.rewarded);
    EXPECT_TRUE(log().Contains("*********OnRewardedVideoAdClosed"));
    EXPECT_LT(Manager()._time, 0.02f) << "reset by the close, then one frame";
    EXPECT_EQ(Manager().isVideoActived, 1) << "the next video is asked for at once";
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::rewardedVideo), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, RewardedCloseTest,
    ::testing::Values(CloseCase{"PhoneUnrewarded", true, false, RewardVideoStatus::dontGiveReward},
                      CloseCase{"PhoneRewarded", true, true, RewardVideoStatus::giveReward},
                      CloseCase{"DesktopUnrewarded", false, false, RewardVideoStatus::giveReward},
                      CloseCase{"DesktopRewarded", false, true, RewardVideoStatus::giveReward}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(LocalAdManagerTest, ARewardedRequestWithNothingReadyOnlyLoads) {
    Script never;
    // A load that gets no answer stays in progress, so the request does not start another and the
    // count remains 1.
    never.load = LoadAnswer::never;
    Open(never);
    JCBridge::LaunchRewardVideoAd();
    EXPECT_TRUE(log().Contains("........LoadRewardAdAndShow"));
    EXPECT_EQ(ads_->shown(AdvertKind::rewardedVideo), 0);
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::rewardedVideo), 1) << "one is still loading";
}

// The first scene's manager is kept, so the one in Wiping wakes as a copy. It clears the settings,
// taking the balance from 777 to 0, and then leaves without making a banner, which is why the
// banner line is logged just once.
TEST_F(LocalAdManagerTest, ACopyInALaterSceneWipesTheSettingsWhenToldThenLeaves) {
    RegisterWith("Wiping", BannerPos::LowerCenter, /*deletePrefs=*/true);
    Open();
    const int banner = LocalAdManager::banner1;
    settings().SetInt(StoredKeys::availableBalance, 777);
    engine().LoadSceneNow("Wiping");
    engine().StepFrames(2);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 0);
    EXPECT_EQ(engine().FindEvery<LocalAdManager>().size(), 1u);
    EXPECT_TRUE(log().Contains("Destroy new copy of LocaAdManger"));
    EXPECT_EQ(LocalAdManager::banner1, banner) << "the kept manager's banner stays";
    EXPECT_EQ(Lines("....banner1" + std::to_string(banner)), 1);
}

TEST_F(LocalAdManagerTest, ACopyWakingAfterRemovalTakesTheBannerDown) {
    Open();
    ASSERT_NE(LocalAdManager::banner1, 0);
    // Removed by an earlier run's purchase, read again by the next scene's copy.
    settings().SetInt(StoredKeys::isAdsRemoved, 1);
    // The running manager has not been told of the stored value. The copy woken by this load reads
    // it, sets isAdsRemovedVal and takes down the banner the kept manager made.
    engine().LoadSceneNow("AdsOnly");
    engine().StepFrames(2);
    EXPECT_EQ(JCBridge::isAdsRemovedVal, 1);
    EXPECT_TRUE(ads_->banners().empty());
    engine().StepSeconds(16);
    EXPECT_TRUE(ads_->banners().empty());
}

// HideBanerAd hides the banner inside the call and starts a routine that goes on in later frames
// while bannerAdHideInProgress is set. A show in the same frame has to end that routine at its
// next step; the three frames would expose one that hid the banner again.
TEST_F(LocalAdManagerTest, HideThenShowInOneFrameEndsTheRoutineWithoutHidingAgain) {
    Open();
    const int banner = LocalAdManager::banner1;
    Manager().HideBanerAd();
    EXPECT_FALSE(ads_->FindBanner(banner)->visible) << "the first step runs at once";
    Manager().ShowBanerAd();
    EXPECT_TRUE(ads_->FindBanner(banner)->visible);
    engine().StepFrames(3);
    EXPECT_TRUE(ads_->FindBanner(banner)->visible);
    EXPECT_FALSE(LocalAdManager::bannerAdHideInProgress);
}

TEST_F(LocalAdManagerTest, WhileHidingABannerShownAgainOrMadeByTheTickGoesWithinAFrame) {
    Open();
    Manager().HideBanerAd();
    ads_->ShowBanner(LocalAdManager::banner1);  // the network shows it again
    engine().StepFrames(1);
    EXPECT_FALSE(ads_->FindBanner(LocalAdManager::banner1)->visible);
    // Gone from the network: the tick makes another, which is hidden too.
    ads_->DestroyBanner(LocalAdManager::banner1);
    // The banner was destroyed through the service, so the manager's id is cleared by hand.
    // Otherwise the tick would take the banner as still there.
    LocalAdManager::banner1 = 0;
    // The tick comes at 15 s, and the half second after it gives the routine frames in which to
    // hide the new banner.
    engine().StepSeconds(15.5);
    ASSERT_NE(LocalAdManager::banner1, 0);
    EXPECT_FALSE(ads_->FindBanner(LocalAdManager::banner1)->visible);
    Manager().ShowBanerAd();
    engine().StepFrames(2);
    EXPECT_TRUE(ads_->FindBanner(LocalAdManager::banner1)->visible);
}

TEST_F(LocalAdManagerTest, AfterRemovalHidingDoesNothing) {
    Open();
    JCBridge::RemoveAds();
    // With adverts removed the routine is not started, so the flag stays down and nothing is left
    // running.
    Manager().HideBanerAd();
    EXPECT_FALSE(LocalAdManager::bannerAdHideInProgress);
}

TEST_F(LocalAdManagerTest, APausedGameNearlyStopsBothClocks) {
    Open();
    // At this scale 20 s are 0.02 s of game time. With the two full-speed frames from Open, about
    // 0.033 s, that stays under 0.1 and far from the tick at 15 s.
    engine().time().SetTimeScale(0.001f);
    engine().StepSeconds(20);
    EXPECT_LT(LocalAdManager::_adsTime, 0.1f);
    EXPECT_EQ(ads_->loadsAsked(AdvertKind::rewardedVideo), 1) << "no reload tick";
}

TEST_F(LocalAdManagerTest, TheKeptManagerLeavesItsSubscriptionsWhenDestroyed) {
    Open();
    // One handler does nothing and the other is the manager's. Destroying the manager has to take
    // its own away, or a later request would call into an object that is gone.
    EXPECT_EQ(JCBridge::OnLaunchAdInterstitial.HandlerCount(), 2u);
    engine().Destroy(Manager().object());
    engine().StepFrames(1);
    EXPECT_TRUE(log().Contains("ON DESTROY CALLED : Destroy LocaladManager.............."));
    EXPECT_EQ(JCBridge::OnLaunchAdInterstitial.HandlerCount(), 1u);
    EXPECT_EQ(JCBridge::OnRemoveAds.HandlerCount(), 1u);
    EXPECT_EQ(JCBridge::OnLaunchRewardVideoAd.HandlerCount(), 1u);
    EXPECT_EQ(ads_->OnRewardedVideoClosed.HandlerCount(), 1u);
    EXPECT_FALSE(LocalAdManager::instance);
}

}  // namespace
