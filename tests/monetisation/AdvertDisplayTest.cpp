/*
 * Plays the game against the desktop advert service and checks what the player sees and can press:
 * where the banner lies, how a full-screen advert takes input, and what closing it leads to. The
 * fixture tests install their services first and launch a scene afterwards, so the scene starts
 * with them in place. Input goes in as touches or keys followed by engine steps. Results are read
 * from scene objects by name, from stored settings and from static fields of Monitor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "monetisation/JCBridge.h"
#include "monetisation/LocalAdManager.h"
#include "monetisation/PurchaseConfirmDialog.h"
#include "platform/ads/DesktopAdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "platform/store/ScriptedPurchaseService.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/StarterGun.h"

namespace {

using lf::AdvertKind;

// The game on the desktop network with the game's own adverts, none of whose loads fail.
class AdvertDisplayTest : public GameFixture {
protected:
    // Call this before launching a scene. If the advert file does not load, the ASSERT leaves just
    // this helper, so ads_ stays null and no service is added.
    void UseDesktopAdverts(float closeAfterSeconds = 3) {
        auto content = lf::AdvertContent::Load(GameContent::DataDir() / "adverts.json");
        ASSERT_TRUE(content) << content.error().message;
        content->closeAfterSeconds = closeAfterSeconds;
        auto ads = std::make_unique<lf::DesktopAdvertService>(std::move(*content));
        ads->SetLoadFailureRate(0);
        // The address is taken before the move, which empties the local pointer. The engine then
        // owns the service and ads_ merely looks into it.
        ads_ = ads.get();
        engine().Add<lf::AdvertService>(std::move(ads));
    }
    void UseStore(lf::ScriptedPurchaseService::Answer answer) {
        auto catalogue = lf::StoreCatalogue::Load(GameContent::DataDir() / "store.json");
        ASSERT_TRUE(catalogue) << catalogue.error().message;
        auto store = std::make_unique<lf::ScriptedPurchaseService>(std::move(*catalogue), answer);
        engine().Add<lf::PurchaseService>(std::move(store));
    }
    // Level 2 with gun 1, played for `seconds`.
    void PlayLevel(double seconds) {
        lf::Settings& s = settings();
        s.SetInt("selectedLevel", 2);
        StoreGunOne(s);
        LaunchInto("Level_2");
        engine().StepSeconds(seconds);
        ASSERT_EQ(Monitor::gameStatus, 1);
    }
    // Gives x, y, width and height, with y counted from the bottom. A missing object fails the
    // test by name and yields a zero rectangle, so callers need no null check.
    glm::vec4 RectOf(const std::string& name) {
        lf::SceneObject* o = engine().Find(name);
        EXPECT_NE(o, nullptr) << name;
        auto* rect = o ? o->Find<lf::LayoutRect>() : nullptr;
        return rect ? rect->ScreenRect() : glm::vec4(0);
    }
    // False stands for a missing object as well as an inactive one. A test that has to know the
    // banner is really destroyed also asks ads_ for its list.
    bool Shown(const std::string& name) {
        lf::SceneObject* o = engine().Find(name);
        return o && o->activeInScene();
    }
    // The text of object `name`, or of its child `name/child`.
    std::string TextOf(const std::string& path) {
        // For CloseButton/Label the slash is at 11, so CloseButton is looked up in the scene and
        // Label below it. Without a slash, substr up to npos takes the whole path.
        const auto slash = path.find('/');
        lf::SceneObject* o = engine().Find(path.substr(0, slash));
        if (o && slash != std::string::npos) {
            lf::Transform* child = o->transform().Find(path.substr(slash + 1));
            o = child ? &child->object() : nullptr;
        }
        auto* text = o ? o->Find<lf::UiText>() : nullptr;
        return text ? text->text : "(none)";
    }
    glm::vec2 Centre(const glm::vec4& r) { return {r.x + r.z / 2, r.y + r.w / 2}; }
    // Press and release get a frame each, so the game sees the finger down and then up. What the
    // press set off may have run one frame further when this returns.
    void Tap(glm::vec2 at) {
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectTouch(0, at);
        engine().Step();
        in.InjectTouchEnd(0);
        engine().Step();
    }
    void Key(const char* name) {
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectKey(name, true);
        engine().Step();
        in.InjectKey(name, false);
        engine().Step();
    }

    lf::DesktopAdvertService* ads_ = nullptr;
};

// The comparisons are strict, so sharing an edge is no overlap: for a banner from y 0 to 90 and a
// button starting at 90, the test 90 < 90 is false.
bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

struct ScreenCase {
    const char* name;
    int width, height;
};

class BannerPlacementTest : public AdvertDisplayTest,
                            public ::testing::WithParamInterface<ScreenCase> {};

// The banner runs along the bottom at full width, under every control of a live level.
TEST_P(BannerPlacementTest, TheBannerSitsWhereTheLevelsControlsLeaveRoom) {
    const ScreenCase c = GetParam();
    engine().screen() = {c.width, c.height, 96};
    UseDesktopAdverts();
    PlayLevel(1);
    ASSERT_TRUE(Shown("Banner"));
    const glm::vec4 banner = RectOf("Banner");
    EXPECT_FLOAT_EQ(banner.x, 0);
    EXPECT_FLOAT_EQ(banner.y, 0);
    EXPECT_FLOAT_EQ(banner.z, static_cast<float>(c.width));
    EXPECT_GT(banner.w, 20.0f);
    for (const char* control : {"FireButton", "ReloadButton", "PauseButton", "BulletInfo"})
        EXPECT_FALSE(Overlap(banner, RectOf(control))) << control;
    // The reload dial round the fire button reaches into the strip: the hub draws over it.
    EXPECT_TRUE(Overlap(banner, RectOf("image_loadingEffect")));
    EXPECT_LT(engine().Find("BannerCanvas")->Find<lf::Canvas>()->sortingOrder,
              engine().Find("HubCanvas")->Find<lf::Canvas>()->sortingOrder);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerPlacementTest,
                         ::testing::Values(ScreenCase{"Desktop", 1280, 720},
                                           ScreenCase{"PhoneSideways", 2400, 1080},
                                           ScreenCase{"Tablet", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertDisplayTest, AnInterstitialAtPauseTakesEveryTapAndEscUntilItIsClosed) {
    UseDesktopAdverts();
    PlayLevel(11);
    Key("escape");  // pause: the interval has passed, the interstitial shows
    ASSERT_EQ(Monitor::gameStatus, 10);
    ASSERT_NE(ads_->Shown(), nullptr);
    ASSERT_TRUE(Shown("FullScreenAdvert"));
    EXPECT_FALSE(Shown("CloseButton"));
    EXPECT_EQ(TextOf("Timer"), "CLOSE IN 3");
    // The pause panel's resume button is under the advert.
    Tap(Centre(RectOf("ResumeButton")));
    // Had the touch passed through the advert, the resume button would have set the status back to
    // 1.
    EXPECT_EQ(Monitor::gameStatus, 10);
    Key("escape");  // too early to close, and not the pause panel's either
    EXPECT_EQ(Monitor::gameStatus, 10);
    ASSERT_NE(ads_->Shown(), nullptr);
    engine().StepSeconds(3);  // real time runs on while paused
    ASSERT_TRUE(Shown("CloseButton"));
    EXPECT_EQ(TextOf("CloseButton/Label"), "CLOSE");
    Tap(Centre(RectOf("CloseButton")));
    EXPECT_EQ(ads_->Shown(), nullptr);
    EXPECT_FALSE(Shown("FullScreenAdvert"));
    EXPECT_EQ(Monitor::gameStatus, 10) << "the tap on close is not a tap on the game";
    // The bound is below one full frame of 1/60 s, about 0.017, so it also relies on this clock
    // barely moving while the game is paused.
    EXPECT_LT(LocalAdManager::_adsTime, 0.01f) << "the close restarted the interval";
    Tap(Centre(RectOf("ResumeButton")));
    EXPECT_EQ(Monitor::gameStatus, 1);
}

TEST_F(AdvertDisplayTest, EscClosesAnInterstitialOnceItsCloseButtonIsUp) {
    UseDesktopAdverts();
    PlayLevel(11);
    Key("escape");
    ASSERT_NE(ads_->Shown(), nullptr);
    // A tenth of a second past the three-second wait, so rounding to whole frames cannot leave the
    // button still hidden.
    engine().StepSeconds(3.1);
    Key("escape");
    EXPECT_EQ(ads_->Shown(), nullptr);
    EXPECT_EQ(Monitor::gameStatus, 10) << "still paused: Esc closed the advert only";
}

// With no wait before closing, the advert stays up here just because the press that paused the
// game is not used again in the same frame. Key() would also run the release frame, so the two
// halves are sent separately to look in between.
TEST_F(AdvertDisplayTest, TheEscThatPausesIsNotAnAnswerToTheAdvertItBringsUp) {
    UseDesktopAdverts(/*closeAfterSeconds=*/0);  // closable at once
    PlayLevel(11);
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectKey("escape", true);
    engine().Step();
    ASSERT_EQ(Monitor::gameStatus, 10);
    EXPECT_NE(ads_->Shown(), nullptr) << "still up after the frame it came";
    in.InjectKey("escape", false);
    engine().Step();
    Key("escape");
    EXPECT_EQ(ads_->Shown(), nullptr) << "a second Esc closes it";
    EXPECT_EQ(Monitor::gameStatus, 10);
}

// Follows one video by its clock: the counter starts at 8, SKIP is offered after 2.5 s, and the
// reward is earned by 2.5 + 6 = 8.5 s. The balance then goes from 1000 to 1500.
TEST_F(AdvertDisplayTest, AWatchedVideoPaysTheCashShopsRewardOnce) {
    UseDesktopAdverts();
    UseStore(lf::ScriptedPurchaseService::Answer::cancel);
    settings().SetInt(StoredKeys::availableBalance, 1000);
    LaunchInto("Shop");
    engine().StepSeconds(3);  // the first video loads
    ASSERT_TRUE(ads_->IsRewardedVideoReady());
    EXPECT_EQ(TextOf("RewardVideoButton/Label"), "FREE 500 CASH");
    Tap(Centre(RectOf("RewardVideoButton")));
    ASSERT_NE(ads_->Shown(), nullptr);
    EXPECT_EQ(ads_->Shown()->kind, AdvertKind::rewardedVideo);
    EXPECT_EQ(TextOf("Timer"), "REWARD IN 8");
    engine().StepSeconds(2.5);
    EXPECT_EQ(TextOf("CloseButton/Label"), "SKIP");
    engine().StepSeconds(6);
    EXPECT_EQ(TextOf("Timer"), "REWARD EARNED");
    EXPECT_EQ(TextOf("CloseButton/Label"), "CLOSE");
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 1000) << "paid when it closes";
    Tap(Centre(RectOf("CloseButton")));
    engine().StepFrames(2);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 1500);
    EXPECT_EQ(Monitor::score, 1500);
    EXPECT_EQ(Monitor::responseHeading, "Reward Collected!");
    EXPECT_EQ(JCBridge::rewardVideoStatus, RewardVideoStatus::none) << "the asker resets it";
    // These two seconds would show a second payment if the status were left set after the first.
    engine().StepSeconds(2);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 1500);
}

TEST_F(AdvertDisplayTest, BuyingTheEndOfAdvertsTakesTheBannerDownAtOnceAndPaysNoCash) {
    UseDesktopAdverts();
    UseStore(lf::ScriptedPurchaseService::Answer::succeed);
    settings().SetInt(StoredKeys::availableBalance, 1000);
    LaunchInto("Shop");
    engine().StepSeconds(0.5);  // the store connects
    ASSERT_TRUE(Shown("Banner"));
    EXPECT_EQ(TextOf("RemoveAdsButton/Label"), "REMOVE ADS");
    Tap(Centre(RectOf("RemoveAdsButton")));
    engine().StepFrames(2);
    EXPECT_FALSE(Shown("Banner"));
    EXPECT_TRUE(ads_->banners().empty());
    EXPECT_EQ(settings().GetInt(StoredKeys::isAdsRemoved), 1);
    EXPECT_EQ(settings().GetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo), 1);
    EXPECT_EQ(settings().GetInt(StoredKeys::availableBalance), 1000);
    EXPECT_EQ(Monitor::responseHeading, "Adverts Removed!");
    EXPECT_EQ(TextOf("RemoveAdsButton/Label"), "ADS REMOVED");
    // Longer than the 15 s between reload ticks, at which a missing banner would otherwise be made
    // again.
    engine().StepSeconds(16);
    EXPECT_FALSE(Shown("Banner"));
    EXPECT_EQ(TextOf("RewardVideoButton/Label"), "FREE 500 CASH") << "videos stay";
}

// Hiding goes on from frame to frame while the flag is set, and loading another scene ends it.
TEST_F(AdvertDisplayTest, TheGunShopHidesTheBannerAndTheNextSceneShowsItAgain) {
    UseDesktopAdverts();
    LaunchInto("GunSelection");
    engine().StepFrames(2);
    EXPECT_FALSE(Shown("Banner"));
    EXPECT_TRUE(LocalAdManager::bannerAdHideInProgress);
    engine().LoadScene("AreaScene");
    engine().StepFrames(3);
    EXPECT_TRUE(Shown("Banner"));
}

// A cash amount of 0 makes the question use the title. With 45000 it names the cash, so the second
// product can leave its title out.
TEST(PurchaseConfirmDialogTest, AProductThatIsNotCashIsAskedForByItsTitle) {
    EXPECT_EQ(PurchaseConfirmDialog::Question({"remove_ads", 0, 2.99, "No Adverts"}),
              "Buy No Adverts for $2.99?");
    EXPECT_EQ(PurchaseConfirmDialog::Question({"pack", 45000, 1.99}), "Buy 45000 cash for $1.99?");
}

}  // namespace
