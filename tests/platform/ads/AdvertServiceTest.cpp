/*
 * Runs two advert services, one scripted and one for the desktop, inside an engine and checks
 * which callbacks come, in what order and in which frame. A test hands its service to Use, which
 * gives it to the engine and subscribes a recorder to its events. It then loads, steps, shows and
 * steps again, and reads the record through Heard or FrameOf. Events are delivered while the
 * engine steps, so a check on one has to follow a step. Scripted tests count frames; desktop tests
 * count the seconds set in Content.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/DesktopAdvertService.h"
#include "platform/ads/ScriptedAdvertService.h"
#include "platform/core/Engine.h"

namespace {

using lf::AdvertKind;
using LoadAnswer = lf::ScriptedAdvertService::LoadAnswer;

// An engine with one advert network, and every callback it gave with the frame it came in.
class AdvertServiceTest : public ::testing::Test {
protected:
    // Gives the service to the engine and returns a reference to it. The engine owns it from then
    // on, so the reference is good only while engine_ holds the service. Listeners are added
    // before the test's first load, so the record misses nothing.
    template <class Network>
    Network& Use(std::unique_ptr<Network> made) {
        // Taken before the move, which leaves `made` empty; the object itself does not move on the
        // heap.
        Network& ads = *made;
        engine_.Add<lf::AdvertService>(std::move(made));
        // Builds one listener per event. The inner lambda holds its own copy of `what`, since it
        // runs long after this call has returned.
        auto note = [this](std::string what) {
            return [this, what] { heard_.push_back({engine_.time().frameCount(), what}); };
        };
        ads.OnInterstitialLoaded.Add(note("interstitial loaded"));
        ads.OnInterstitialFailedToLoad.Add(note("interstitial failed"));
        ads.OnInterstitialClosed.Add(note("interstitial closed"));
        ads.OnRewardedVideoLoaded.Add(note("video loaded"));
        ads.OnRewardedVideoFailedToLoad.Add([this](int code) {
            heard_.push_back({engine_.time().frameCount(), "video failed " + std::to_string(code)});
        });
        ads.OnRewardedVideoOpened.Add(note("video opened"));
        ads.OnRewardedVideoStarted.Add(note("video started"));
        ads.OnRewarded.Add([this](const std::string& item, int amount) {
            heard_.push_back(
                {engine_.time().frameCount(), "rewarded " + item + " " + std::to_string(amount)});
        });
        ads.OnRewardedVideoClosed.Add(note("video closed"));
        return ads;
    }
    // Leaves the frames out, so that a test can compare the whole sequence of events at once.
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (const auto& h : heard_) out.push_back(h.what);
        return out;
    }
    // Gives the frame of the first match, or -1 if there is none; tests use -1 to say that an
    // event has not come.
    std::int64_t FrameOf(const std::string& what) const {
        for (const auto& h : heard_)
            if (h.what == what) return h.frame;
        return -1;
    }

    struct Heard_ {
        std::int64_t frame;
        std::string what;
    };
    lf::Engine engine_;
    std::vector<Heard_> heard_;
};

TEST_F(AdvertServiceTest, AnswersComeInALaterFrameNeverInsideTheCall) {
    auto& ads = Use(std::make_unique<lf::ScriptedAdvertService>());
    engine_.Step();
    // The load is asked for in this frame, so its answer has to be stamped asked + 1.
    const std::int64_t asked = engine_.time().frameCount();
    ads.Load(AdvertKind::interstitial);
    ads.Load(AdvertKind::interstitial);  // ignored while one loads
    EXPECT_TRUE(heard_.empty());
    EXPECT_FALSE(ads.IsInterstitialReady());
    engine_.Step();
    EXPECT_EQ(FrameOf("interstitial loaded"), asked + 1);
    EXPECT_EQ(ads.loadsAsked(AdvertKind::interstitial), 1);
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.Show(AdvertKind::interstitial);
    EXPECT_FALSE(ads.IsInterstitialReady()) << "on screen, not ready for a second show";
    // The advert is closed here, but its event waits for the next step: until then FrameOf still
    // gives -1.
    ads.CloseNow(AdvertKind::interstitial);
    EXPECT_EQ(FrameOf("interstitial closed"), -1);
    engine_.Step();
    // One step brought the load's answer and the second one the close, hence asked + 2.
    EXPECT_EQ(FrameOf("interstitial closed"), asked + 2);
}

TEST_F(AdvertServiceTest, AShowWithNothingReadyDoesNothing) {
    auto& ads = Use(std::make_unique<lf::ScriptedAdvertService>());
    ads.Show(AdvertKind::rewardedVideo);
    // A few frames leave time for a late event to turn up before the test says there was none.
    engine_.StepFrames(3);
    EXPECT_EQ(ads.shown(AdvertKind::rewardedVideo), 0);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(AdvertServiceTest, ScriptedLoadsFailOrNeverAnswerAsTold) {
    lf::ScriptedAdvertService::Script script;
    script.load = LoadAnswer::fail;
    auto& ads = Use(std::make_unique<lf::ScriptedAdvertService>(script));
    // The constructor's script still holds for the rewarded video, which fails; only the
    // interstitial's is changed, so the two kinds act differently in one run.
    ads.script(AdvertKind::interstitial).load = LoadAnswer::never;
    ads.Load(AdvertKind::rewardedVideo);
    ads.Load(AdvertKind::interstitial);
    engine_.StepFrames(10);
    EXPECT_EQ(Heard(), std::vector<std::string>{"video failed 3"});
    ads.Load(AdvertKind::rewardedVideo);  // a failed load can be asked again
    // The count rises in the call itself; no step is needed to see it.
    EXPECT_EQ(ads.loadsAsked(AdvertKind::rewardedVideo), 2);
    ads.Load(AdvertKind::interstitial);  // still waiting for the first
    EXPECT_EQ(ads.loadsAsked(AdvertKind::interstitial), 1);
}

TEST_F(AdvertServiceTest, AScriptedVideoOpensStartsRewardsAndClosesOnItsOwn) {
    lf::ScriptedAdvertService::Script script;
    script.closeFrames = 30;
    auto& ads = Use(std::make_unique<lf::ScriptedAdvertService>(script));
    ads.Load(AdvertKind::rewardedVideo);
    // The video has to be ready before Show, which otherwise does nothing.
    engine_.StepFrames(2);
    ads.Show(AdvertKind::rewardedVideo);
    // With closeFrames at 30 the video is still up after 29 frames, and the next one closes it.
    engine_.StepFrames(29);
    EXPECT_TRUE(ads.onScreen(AdvertKind::rewardedVideo));
    engine_.StepFrames(1);
    // The reward comes before the close. The script sets no reward here, so "coins 1" is its
    // default.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"video loaded", "video opened", "video started",
                                                 "rewarded coins 1", "video closed"}));
}

TEST_F(AdvertServiceTest, BannersAreShownHiddenAndDestroyedByTheirId) {
    auto& ads = Use(std::make_unique<lf::ScriptedAdvertService>());
    const int a = ads.CreateBanner(lf::BannerAnchor::LowerCenter, lf::BannerSize::FullWidth);
    const int b = ads.CreateBanner(lf::BannerAnchor::UpperLeft, lf::BannerSize::FullWidth);
    ASSERT_NE(a, b);
    // A banner is visible from its creation, with no ShowBanner needed.
    EXPECT_TRUE(ads.FindBanner(a)->visible);
    ads.HideBanner(a);
    EXPECT_FALSE(ads.FindBanner(a)->visible);
    EXPECT_TRUE(ads.FindBanner(b)->visible);
    ads.DestroyBanner(a);
    // A destroyed id finds null, where a hidden one still finds its banner.
    EXPECT_EQ(ads.FindBanner(a), nullptr);
    ads.ShowBanner(a);  // gone: nothing to show
    EXPECT_EQ(ads.banners().size(), 1u);
}

// Adverts for the desktop service: two interstitials to show the turn-taking, one video and one
// banner. A failureRate of 0 lets every load succeed and 1 lets none.
lf::AdvertContent Content(float failureRate) {
    lf::AdvertContent c;
    c.banners = {{"Banner", "", "", "", {1, 1, 1}}};
    c.interstitials = {{"First", "", "", "", {1, 1, 1}}, {"Second", "", "", "", {1, 1, 1}}};
    c.rewardedVideos = {{"Video", "", "", "", {1, 1, 1}}};
    c.loadFailureRate = failureRate;
    // Equal bounds leave no spread: a load takes 0.5 s, so it is still open after 0.4 s and
    // answered after 0.6 s.
    c.loadSecondsMin = c.loadSecondsMax = 0.5f;
    c.closeAfterSeconds = 3;
    c.rewardedSeconds = 8;
    c.skipAfterSeconds = 2;
    c.rewardItem = "cash";
    c.rewardAmount = 1;
    return c;
}

TEST_F(AdvertServiceTest, DesktopLoadsTakeTheirTimeAndFailAtTheRateTheyAreGiven) {
    auto& ads = Use(std::make_unique<lf::DesktopAdvertService>(Content(0)));
    ads.Load(AdvertKind::interstitial);
    engine_.StepSeconds(0.4);
    EXPECT_FALSE(ads.IsInterstitialReady());
    engine_.StepSeconds(0.2);
    EXPECT_TRUE(ads.IsInterstitialReady());
    // The rate can change while the service runs and holds for the loads asked after it.
    ads.SetLoadFailureRate(1);
    for (int i = 0; i < 5; ++i) {
        ads.Load(AdvertKind::rewardedVideo);
        engine_.StepSeconds(0.6);
        EXPECT_FALSE(ads.IsRewardedVideoReady());
    }
    // Each failure frees the kind for another load, so all five calls count.
    EXPECT_EQ(ads.loadsAsked(AdvertKind::rewardedVideo), 5);
    EXPECT_EQ(FrameOf("video loaded"), -1);
}

TEST_F(AdvertServiceTest, ADesktopLoadFailureRateBetweenFailsSomeNotAll) {
    auto& ads = Use(std::make_unique<lf::DesktopAdvertService>(Content(0.5f), 11));
    int ready = 0;
    for (int i = 0; i < 40; ++i) {
        ads.Load(AdvertKind::rewardedVideo);
        engine_.StepSeconds(0.6);
        if (ads.IsRewardedVideoReady()) {
            ++ready;
            ads.Show(AdvertKind::rewardedVideo);
            // Just over the video's 8 s, so that Dismiss can close it and the next round starts
            // with nothing on screen.
            engine_.StepSeconds(8.1);
            ads.Dismiss();
            engine_.Step();
        }
    }
    // At a rate of 0.5 about 20 of the 40 loads should succeed. The wide bounds only rule out a
    // rate that acts like 0 or 1.
    EXPECT_GT(ready, 5);
    EXPECT_LT(ready, 35);
}

TEST_F(AdvertServiceTest, ADesktopInterstitialClosesOnlyAfterItsWaitAndTakesTurns) {
    auto& ads = Use(std::make_unique<lf::DesktopAdvertService>(Content(0)));
    // There are two interstitials, so the third round comes back to the first.
    for (const char* expected : {"First", "Second", "First"}) {
        ads.Load(AdvertKind::interstitial);
        engine_.StepSeconds(0.6);
        ads.Show(AdvertKind::interstitial);
        ASSERT_NE(ads.Shown(), nullptr);
        EXPECT_EQ(ads.Shown()->card->heading, expected);
        // 2.5 s of the 3 s wait: too early, so the Dismiss below changes nothing.
        engine_.StepSeconds(2.5);
        EXPECT_FALSE(ads.Shown()->canClose());
        ads.Dismiss();
        ASSERT_NE(ads.Shown(), nullptr) << "the close button is not up yet";
        // Now 3.1 s in all, past the wait.
        engine_.StepSeconds(0.6);
        EXPECT_TRUE(ads.Shown()->canClose());
        ads.Dismiss();
        EXPECT_EQ(ads.Shown(), nullptr);
        engine_.Step();
    }
    EXPECT_EQ(ads.shown(AdvertKind::interstitial), 3);
}

TEST_F(AdvertServiceTest, ADesktopVideoRewardsOnlyWhenWatchedToTheEnd) {
    auto& ads = Use(std::make_unique<lf::DesktopAdvertService>(Content(0)));
    ads.Load(AdvertKind::rewardedVideo);
    engine_.StepSeconds(0.6);
    ads.Show(AdvertKind::rewardedVideo);
    engine_.StepSeconds(1);
    EXPECT_FALSE(ads.Shown()->canSkip()) << "skip waits its two seconds";
    // 2.5 s in all: past the 2 s skip wait but well short of the 8 s that earn the reward.
    engine_.StepSeconds(1.5);
    EXPECT_TRUE(ads.Shown()->canSkip());
    ads.Dismiss();  // skipped
    engine_.Step();
    EXPECT_EQ(FrameOf("rewarded cash 1"), -1);
    EXPECT_NE(FrameOf("video closed"), -1);

    // The skipped video's events go, so that the last check sees the second video alone.
    heard_.clear();
    ads.Load(AdvertKind::rewardedVideo);
    engine_.StepSeconds(0.6);
    ads.Show(AdvertKind::rewardedVideo);
    // Real time: a paused game's time scale does not slow the video.
    engine_.time().SetTimeScale(0.001f);
    // At this scale 8.1 s amount to about 0.008 s of game time; a video that ran on game time
    // would hardly have begun.
    engine_.StepSeconds(8.1);
    EXPECT_TRUE(ads.Shown()->canClose());
    // At the end closing takes the place of skipping, so Dismiss now counts as watched.
    EXPECT_FALSE(ads.Shown()->canSkip());
    EXPECT_FLOAT_EQ(ads.Shown()->remaining(), 0);
    ads.Dismiss();
    engine_.Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"video loaded", "video opened", "video started",
                                                 "rewarded cash 1", "video closed"}));
}

TEST_F(AdvertServiceTest, OneFullScreenAdvertAtATime) {
    auto& ads = Use(std::make_unique<lf::DesktopAdvertService>(Content(0)));
    ads.Load(AdvertKind::interstitial);
    ads.Load(AdvertKind::rewardedVideo);
    engine_.StepSeconds(0.6);
    ads.Show(AdvertKind::interstitial);
    // Refused while the interstitial is up, and the refusal does not use up the loaded video.
    ads.Show(AdvertKind::rewardedVideo);
    EXPECT_EQ(ads.Shown()->kind, AdvertKind::interstitial);
    EXPECT_TRUE(ads.IsRewardedVideoReady()) << "still ready for later";
}

}  // namespace
