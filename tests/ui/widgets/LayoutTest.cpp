/*
 * Runs the screen-fitting and hub-reading widgets in a live engine and checks the sizes, positions
 * and texts they produce. The scaling tests set the screen size first, build a panel in one batch
 * so that the scaler finds its children and settings on waking, then read the children's
 * rectangles back. The later tests change shared game state, such as the static fields of Monitor,
 * and step a frame before reading the widget. Expected values are worked out from the ratio of the
 * screen to the design size.
 */
#include <gtest/gtest.h>

#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/gui/OverlayText.h"
#include "platform/gui/UiText.h"
#include "play/PlayerHealth.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"
#include "ui/widgets/AdjustGUI.h"
#include "ui/widgets/AkBarUpdater.h"
#include "ui/widgets/AkCanvasScaler.h"
#include "ui/widgets/AkTextUpdater.h"

namespace {

class LayoutTest : public GameFixture {
protected:
    // A panel with children at anchored y (or x) `at`, of design size 100×100, built in one
    // batch so the scaler sees them when it wakes.
    AkCanvasScaler& Panel(UiScaleMode mode, glm::vec2 reference, std::vector<glm::vec2> at,
                          bool active = true) {
        engine().BeginBatch();
        lf::SceneObject& root = engine().CreateObject("Panel");
        root.Add<lf::Canvas>();
        root.Add<lf::LayoutRect>();
        for (glm::vec2 p : at) {
            lf::SceneObject& c = engine().CreateObject("Child", &root.transform());
            auto& r = c.Add<lf::LayoutRect>();
            r.anchorOffset = p;
            r.sizeOffset = {100, 100};
            // The flag goes to the children only; the panel itself stays active, so its scaler
            // still wakes.
            c.SetActiveFlag(active);
        }
        auto& scaler = root.Add<AkCanvasScaler>();
        // Both settings must be in place before the batch ends, because the scaler does its first
        // fit as it wakes.
        scaler.UI_SCALE_MODE = mode;
        scaler.referenceResolution = reference;
        engine().EndBatch();
        return scaler;
    }
    lf::LayoutRect& Child(AkCanvasScaler& s, int i) {
        return *s.transform().GetChild(i)->object().Find<lf::LayoutRect>();
    }
};

TEST_F(LayoutTest, TheTopChildKeepsItsMarginOnATallerScreen) {
    engine().screen() = {2000, 1500, 96};
    // Width gives the scale, 2000 / 1000 = 2. The child's centre would land at 200 * 2 = 400, but
    // its top edge touched the reference's top (200 + 50 = 250), so it is moved on to 750 - 100 =
    // 650.
    auto& s = Panel(UiScaleMode::MatchWidth, {1000, 500}, {{0, 200}, {0, -200}});
    EXPECT_FLOAT_EQ(s.wmult, 2);
    EXPECT_FLOAT_EQ(s.hmult, 2);
    EXPECT_FLOAT_EQ(Child(s, 0).anchorOffset.y, 650);
    EXPECT_FLOAT_EQ(Child(s, 0).transform().localScale().y, 2);
    // The top edge at 750 is the top of the screen, as 250 was of the reference.
    EXPECT_FLOAT_EQ(Child(s, 0).anchorOffset.y + 100, 750);
    // The bottom child mirrors the top one, so the extra height is shared out evenly above and
    // below.
    EXPECT_FLOAT_EQ(Child(s, 1).anchorOffset.y, -650);
}

TEST_F(LayoutTest, AtTheReferenceAspectNothingShifts) {
    struct Case {
        UiScaleMode mode;
        glm::ivec2 screen;
    };
    // The screens are 16:9 like the reference, so matching by width or by height gives the same
    // factor: 1, 2, 1 and 0.5 in turn.
    for (Case c :
         {Case{UiScaleMode::MatchWidth, {1280, 720}}, Case{UiScaleMode::MatchWidth, {2560, 1440}},
          Case{UiScaleMode::MatchHeight, {1280, 720}},
          Case{UiScaleMode::MatchHeight, {640, 360}}}) {
        engine().screen() = {c.screen.x, c.screen.y, 96};
        auto& s = Panel(c.mode, {1280, 720}, {{300, 200}, {-500, -250}});
        EXPECT_NEAR(s.topVar, 0, 1e-3) << c.screen.x;
        EXPECT_NEAR(s.bottomVar, 0, 1e-3) << c.screen.x;
        float k = static_cast<float>(c.screen.x) / 1280;
        EXPECT_FLOAT_EQ(Child(s, 0).anchorOffset.x, 300 * k);
        EXPECT_FLOAT_EQ(Child(s, 1).anchorOffset.y, -250 * k);
    }
}

TEST_F(LayoutTest, InactiveChildrenAreScaledButDoNotCountForTheEdges) {
    engine().screen() = {2400, 1080, 96};
    // The factor is 1080 / 720 = 1.5, so x becomes 500 * 1.5 = 750 with no shift toward the wider
    // edge. The edge values stay 0 because no active child was there to measure.
    auto& s = Panel(UiScaleMode::MatchHeight, {1280, 720}, {{500, 0}}, false);
    EXPECT_EQ(s.oldHighest, 0);
    EXPECT_EQ(s.topVar, 0);
    EXPECT_EQ(s.bottomVar, 0);
    EXPECT_FLOAT_EQ(Child(s, 0).anchorOffset.x, 750);
}

TEST_F(LayoutTest, AWindowResizedAtRunTimeIsFittedAgain) {
    engine().screen() = {1280, 720, 96};
    // The outer edge of each button is at 540 + 50 = 590 of the reference's half width of 640.
    // That fraction, 590 / 640, is what the later checks hold on to.
    auto& s = Panel(UiScaleMode::MatchHeight, {1280, 720}, {{540, 0}, {-540, 0}});
    EXPECT_FLOAT_EQ(Child(s, 0).anchorOffset.x, 540);
    // A phone held sideways: the side buttons keep their margin to the wider edges.
    engine().screen() = {2400, 1080, 96};
    engine().Step();
    EXPECT_FLOAT_EQ(s.hmult, 1.5f);
    // Half the button's scaled width is 50 * 1.5 = 75, and its outer edge must lie at 1200 * 590 /
    // 640 = 1106.25, which puts its centre at 1031.25.
    EXPECT_FLOAT_EQ(Child(s, 0).anchorOffset.x + 75, 2400 * (590.0f / 640) / 2);
    EXPECT_FLOAT_EQ(Child(s, 1).anchorOffset.x - 75, -2400 * (590.0f / 640) / 2);
    engine().screen() = {1024, 768, 96};
    engine().Step();
    // The second resize must give the same result as a fit from the design values; any shift left
    // over from the wide screen would show here.
    EXPECT_FLOAT_EQ(Child(s, 0).anchorOffset.x + 100 * s.hmult / 2, 1024 * (590.0f / 640) / 2);
}

TEST_F(LayoutTest, OverlayPicturesAndBigFontsFollowTheScreenWidth) {
    // 1536 / 1024 is exactly 1.5, where the big font sets in; one pixel less must not select it,
    // though the areas are still scaled.
    for (int width : {1536, 1535}) {
        engine().screen() = {width, 768, 96};
        engine().BeginBatch();
        lf::SceneObject& o = engine().CreateObject("Overlay");
        auto& pic = o.Add<lf::OverlayPicture>();
        pic.pixelArea = {100, 100, 200, 50};
        auto& text = o.Add<lf::OverlayText>();
        text.fontSize = 20;
        text.pixelOffset = {10, 10};
        auto& adjust = o.Add<AdjustGUI>();
        adjust.TextureArray = {pic};
        adjust.TextArray1 = {text};
        adjust.BigFont1 = "big.ttf";
        engine().EndBatch();
        float w = static_cast<float>(width) / 1024;
        EXPECT_FLOAT_EQ(pic.pixelArea.x, 100 * w);
        EXPECT_FLOAT_EQ(pic.pixelArea.z, 200 * w);
        EXPECT_FLOAT_EQ(text.pixelOffset.x, 10 * w);
        EXPECT_EQ(text.fontFile, width == 1536 ? "big.ttf" : "");
        // The widget works once and then goes, while the picture and text it adjusted stay on the
        // object.
        EXPECT_EQ(o.Find<AdjustGUI>(), nullptr) << "removes itself";
    }
}

TEST_F(LayoutTest, TextsFollowTheHub) {
    struct Case {
        int number;
        std::function<void()> set;
        const char* shown;
    };
    // The number picks what a label shows. Number 8 reads index 2 of both lists, hence 45000 and
    // 1.99 rather than 15000 and 0.99; number 1000 keeps its fixed text even though the hub has
    // changed.
    std::vector<Case> cases{
        {1, [] { Monitor::enemiesLabel = "Enemies Killed : 2/9"; }, "Enemies Killed : 2/9"},
        {3, [] { Monitor::requiredKeys = 4; }, "You Need 4"},
        {6, [] { Monitor::score = 1500; }, "1500"},
        {8,
         [] {
             Monitor::inAppCashGiven = {0, 15000, 45000};
             Monitor::inAppGemsPrice = {0, 0.99f, 1.99f};
         },
         "45000 -  $ 1.99"},
        {101, [] { Monitor::responseHeading = "Purchase failed"; }, "Purchase failed"},
        {106, [] { Monitor::str_restartPrice = "3000"; }, "Need 3000         to restart."},
        {1000, [] { Monitor::enemiesLabel = "x"; }, "Select it"},
    };
    for (const Case& c : cases) {
        lf::SceneObject& o = engine().CreateObject("Label");
        o.Add<lf::UiText>();
        auto& label = o.Add<AkTextUpdater>();
        label.number = c.number;
        // The label runs once before the value is set, so the second step proves that it picks up
        // later changes too.
        engine().Step();
        c.set();
        engine().Step();
        EXPECT_EQ(o.Find<lf::UiText>()->text, c.shown) << c.number;
    }
}

TEST_F(LayoutTest, TheHealthBarFollowsHealthOnlyInALevel) {
    auto bar = [&]() -> AkBarUpdater& {
        lf::SceneObject& o = engine().CreateObject("HealthBar");
        o.Add<lf::LayoutRect>().sizeOffset = {300, 20};
        auto& b = o.Add<AkBarUpdater>();
        b.number = 1;
        return b;
    };
    Launch();
    AkBarUpdater& menuBar = bar();
    engine().StepFrames(2);
    // Outside a level the bar keeps the width it was built with.
    EXPECT_EQ(menuBar.Find<lf::LayoutRect>()->sizeOffset.x, 300);
    engine().LoadScene("Level_1");
    engine().StepFrames(2);
    AkBarUpdater& levelBar = bar();
    engine().StepFrames(2);
    ASSERT_TRUE(PlayerHealth::delegateObj);
    PlayerHealth::delegateObj->healthFraction = 0.25f;
    engine().Step();
    // The full width of 300 is scaled by the health fraction, 300 * 0.25 = 75; the height is left
    // alone.
    EXPECT_FLOAT_EQ(levelBar.Find<lf::LayoutRect>()->sizeOffset.x, 75);
    EXPECT_FLOAT_EQ(levelBar.Find<lf::LayoutRect>()->sizeOffset.y, 20);
}

}  // namespace
