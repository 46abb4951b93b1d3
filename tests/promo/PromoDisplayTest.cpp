/*
 * Checks when promotion frames change: in turn during play, once per pause, and not at all after
 * the hide flag is set. Each test waits for a frame on screen, then drives Monitor::showAd and
 * hideAd or simply steps the engine. Sixty steps make one second of game time, so waits are
 * written as seconds times 60.
 */
#include "promo/PromoFixture.h"

#include "platform/settings/Settings.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {

// Where frame `index` sits on the promotion canvas, in its units.
glm::vec2 FramePlace(int index) {
    // The index must be that of a kept frame: FrameOnScreen's -1 would become a huge std::size_t.
    return AppPromoTransform::appPromoFramesStatic[static_cast<std::size_t>(index)]
        ->Find<lf::LayoutRect>()
        ->anchorOffset;
}

TEST_F(PromoFixture, InSceneFramesTakeTurnsEachForItsSeconds) {
    StartDisplay();
    // A frame that is not showable is passed over, so the strict order below holds only once all
    // three are.
    ASSERT_TRUE(RunUntil([&] {
        return FrameOnScreen() >= 0 && PromoFrames::Showable(0) && PromoFrames::Showable(1) &&
               PromoFrames::Showable(2);
    }));
    // From one change of frame to the next: five seconds of game time, the next frame in turn.
    int shown = FrameOnScreen();
    // The current frame has been up for an unknown time; waiting for one change lines the
    // measurement up with the start of a turn.
    ASSERT_TRUE(RunUntil([&] { return FrameOnScreen() != shown; }, 6 * 60));
    for (int turn = 0; turn < 3; ++turn) {
        shown = FrameOnScreen();
        int frames = 0;
        // The condition counts its own calls and is checked once before the first step, so a
        // change after 300 steps gives 301, within the tolerance of 3.
        ASSERT_TRUE(RunUntil([&] { return ++frames, FrameOnScreen() != shown; }, 6 * 60));
        EXPECT_NEAR(frames, 5 * 60, 3) << "turn " << turn;
        EXPECT_EQ(FrameOnScreen(), (shown + 1) % 3);
    }
}

TEST_F(PromoFixture, PauseShowsTheNextFrameAtThePauseAnchorAndResumeParksIt) {
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] {
        return FrameOnScreen() >= 0 && PromoFrames::Showable(0) && PromoFrames::Showable(1) &&
               PromoFrames::Showable(2);
    }));
    const int before = AppPromoTransform::ShowAdNumber;
    const int impressions = server_.Hits("appidimpressioncount");
    Monitor::showAd(1);
    // The in-scene rotation is switched off at once, before any frame is stepped.
    EXPECT_FALSE(AppPromoTransform::isAdActive);
    ASSERT_TRUE(RunUntil([&] { return FrameOnScreen() == (before + 1) % 3; }, 30));
    // At the pause anchor, in the canvas's bottom-left units.
    const lf::LayoutRect& anchor = *AppPromoCanvas::instance->gamePauseTransform;
    const glm::vec4 screen = anchor.ScreenRect();
    const float scale = AppPromoCanvas::instance->Find<lf::Canvas>()->scaleFactor();
    // The rectangle is in screen pixels, so its centre is divided by the canvas scale: x 100,
    // width 200 and scale 0.5 give (100 + 100) / 0.5 = 400 units.
    EXPECT_NEAR(FramePlace(FrameOnScreen()).x, (screen.x + screen.z / 2) / scale, 0.5f);
    EXPECT_TRUE(RunUntil([&] { return server_.Hits("appidimpressioncount") > impressions; }));
    // One pause shows one promotion: no rotation while it lasts.
    const int shown = FrameOnScreen();
    // Eight seconds exceed the five-second turn, so a rotation still running would show.
    Run(8 * 60);
    EXPECT_EQ(FrameOnScreen(), shown);
    Monitor::hideAd();
    EXPECT_EQ(FrameOnScreen(), -1);
}

TEST_F(PromoFixture, OtherOccasionsOnlyLog) {
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return AppPromoCanvas::instance && FrameOnScreen() >= 0; }));
    for (int occasion : {4, -1}) {
        Monitor::showAd(occasion);
        EXPECT_TRUE(log_->Contains("OnshowingAd..." + std::to_string(occasion)));
        EXPECT_TRUE(AppPromoTransform::isAdActive);
    }
}

TEST_F(PromoFixture, HideFlagSetLaterStopsTheRotationButLeavesTheFrameUntilHidden) {
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return FrameOnScreen() >= 0; }));
    const int shown = FrameOnScreen();
    settings().SetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 1);
    // Twelve seconds would hold two changes of frame if the flag did not stop them.
    Run(12 * 60);
    EXPECT_EQ(FrameOnScreen(), shown);
    Monitor::showAd(1);
    Run(30);
    EXPECT_EQ(FrameOnScreen(), shown);
    Monitor::hideAd();
    EXPECT_EQ(FrameOnScreen(), -1);
}

}  // namespace
