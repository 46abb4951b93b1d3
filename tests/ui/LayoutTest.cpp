/*
 * Checks how the UI is fitted to the window and how labels and bars follow shared game state. The
 * scaler tests build a panel of children and compare their positions with margins worked out by
 * hand. The later ones change Monitor or PlayerHealth fields and step a frame, so that the
 * component under test can pick the new value up. Screen size and component fields are set before
 * EndBatch wherever the result is read straight after it.
 */
#include <gtest/gtest.h>

#include "platform/gui/Canvas.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/GuiTexture.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiText.h"
#include "play/PlayerHealth.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"
#include "ui/AdjustGUI.h"
#include "ui/AkBarUpdater.h"
#include "ui/AkCanvasScaler.h"
#include "ui/AkTextUpdater.h"

namespace {

class LayoutTest : public GameFixture {
protected:
    // A panel with children at anchored y (or x) `at`, of design size 100×100, built in one
    // batch so the scaler sees them when it wakes.
    AkCanvasScaler& Panel(UiScaleMode mode, glm::vec2 reference, std::vector<glm::vec2> at,
                          bool active = true) {
        engine().BeginBatch();
        lf::GameObject& root = engine().CreateObject("Panel");
        root.AddComponent<lf::Canvas>();
        root.AddComponent<lf::RectTransform>();
        // The expected values measure p from the panel's centre to the child's centre: y 200 with
        // height 100 puts the top edge at 250, half of a 500 high reference.
        for (glm::vec2 p : at) {
            lf::GameObject& c = engine().CreateObject("Child", &root.transform());
            auto& r = c.AddComponent<lf::RectTransform>();
            r.anchoredPosition = p;
            r.sizeDelta = {100, 100};
            c.SetActive(active);
        }
        auto& scaler = root.AddComponent<AkCanvasScaler>();
        scaler.UI_SCALE_MODE = mode;
        scaler.referenceResolution = reference;
        engine().EndBatch();
        return scaler;
    }
    // Children keep the order of the positions given to Panel, so i indexes that list. There is no
    // null check: i must be in range.
    lf::RectTransform& Child(AkCanvasScaler& s, int i) {
        return *s.transform().GetChild(i)->gameObject().GetComponent<lf::RectTransform>();
    }
};

TEST_F(LayoutTest, TheTopChildKeepsItsMarginOnATallerScreen) {
    engine().screen() = {2000, 1500, 96};
    auto& s = Panel(UiScaleMode::MatchWidth, {1000, 500}, {{0, 200}, {0, -200}});
    // MatchWidth takes both factors from the width, 2000 / 1000 = 2, although the height has grown
    // threefold.
    EXPECT_FLOAT_EQ(s.wmult, 2);
    EXPECT_FLOAT_EQ(s.hmult, 2);
    // Scaling alone gives 200 * 2 = 400, with the top edge at 500. Half the screen is 750, so the
    // child moves up by another 250 to 650 and the edge meets the top again.
    EXPECT_FLOAT_EQ(Child(s, 0).anchoredPosition.y, 650);
    EXPECT_FLOAT_EQ(Child(s, 0).transform().localScale().y, 2);
    // The top edge at 750 is the top of the screen, as 250 was of the reference.
    EXPECT_FLOAT_EQ(Child(s, 0).anchoredPosition.y + 100, 750);
    EXPECT_FLOAT_EQ(Child(s, 1).anchoredPosition.y, -650);
}

TEST_F(LayoutTest, AtTheReferenceAspectNothingShifts) {
    struct Case {
        UiScaleMode mode;
        glm::ivec2 screen;
    };
    // These screens are all 16:9 like the reference, so both modes give one plain factor: 1, 2, 1
    // and 0.5. At 640 wide, x 300 becomes 150 and y -250 becomes -125. Panels of earlier passes
    // stay in the scene, but the checks read the newest.
    for (Case c :
         {Case{UiScaleMode::MatchWidth, {1280, 720}}, Case{UiScaleMode::MatchWidth, {2560, 1440}},
          Case{UiScaleMode::MatchHeight, {1280, 720}},
          Case{UiScaleMode::MatchHeight, {640, 360}}}) {
        engine().screen() = {c.screen.x, c.screen.y, 96};
        auto& s = Panel(c.mode, {1280, 720}, {{300, 200}, {-500, -250}});
        EXPECT_NEAR(s.topVar, 0, 1e-3) << c.screen.x;
        EXPECT_NEAR(s.bottomVar, 0, 1e-3) << c.screen.x;
        float k = static_cast<float>(c.screen.x) / 1280;
        EXPECT_FLOAT_EQ(Child(s, 0).anchoredPosition.x, 300 * k);
        EXPECT_FLOAT_EQ(Child(s, 1).anchoredPosition.y, -250 * k);
    }
}

TEST_F(LayoutTest, InactiveChildrenAreScaledButDoNotCountForTheEdges) {
    engine().screen() = {2400, 1080, 96};
    auto& s = Panel(UiScaleMode::MatchHeight, {1280, 720}, {{500, 0}}, false);
    EXPECT_EQ(s.oldHighest, 0);
    EXPECT_EQ(s.topVar, 0);
    EXPECT_EQ(s.bottomVar, 0);
    // Just 500 * 1080 / 720 = 750. With the one child inactive there is no edge to keep, so no
    // shift is added to the scaled position.
    EXPECT_FLOAT_EQ(Child(s, 0).anchoredPosition.x, 750);
}

TEST_F(LayoutTest, AWindowResizedAtRunTimeIsFittedAgain) {
    engine().screen() = {1280, 720, 96};
    // The outer edges lie at 540 + 50 = 590 of the reference's half width of 640. The checks below
    // expect that share, about 0.92, to hold at the other window sizes.
    auto& s = Panel(UiScaleMode::MatchHeight, {1280, 720}, {{540, 0}, {-540, 0}});
    EXPECT_FLOAT_EQ(Child(s, 0).anchoredPosition.x, 540);
    // A phone held sideways: the side buttons keep their margin to the wider edges.
    engine().screen() = {2400, 1080, 96};
    engine().Step();
    EXPECT_FLOAT_EQ(s.hmult, 1.5f);
    // Half the scaled width is 50 * 1.5 = 75. The edge belongs at 1200 * 590 / 640 = 1106.25, so
    // the centre lands at 1031.25, where scaling alone would leave it at 810.
    EXPECT_FLOAT_EQ(Child(s, 0).anchoredPosition.x + 75, 2400 * (590.0f / 640) / 2);
    EXPECT_FLOAT_EQ(Child(s, 1).anchoredPosition.x - 75, -2400 * (590.0f / 640) / 2);
    engine().screen() = {1024, 768, 96};
    engine().Step();
    // A narrower window pulls the buttons inwards: the factor is 768 / 720, and the edge belongs
    // at 512 * 590 / 640 = 472. Scaling alone would put it near 629, off the screen. Nothing in
    // this expected value comes from the 2400 wide fit, so errors must not pile up from one resize
    // to the next.
    EXPECT_FLOAT_EQ(Child(s, 0).anchoredPosition.x + 100 * s.hmult / 2, 1024 * (590.0f / 640) / 2);
}

TEST_F(LayoutTest, OverlayPicturesAndBigFontsFollowTheScreenWidth) {
    // The two widths sit on either side of the step to the big font: 1536 is 1.5 times the 1024
    // design width and switches, while 1535 keeps the font as it was.
    for (int width : {1536, 1535}) {
        engine().screen() = {width, 768, 96};
        engine().BeginBatch();
        lf::GameObject& o = engine().CreateObject("Overlay");
        auto& pic = o.AddComponent<lf::GuiTexture>();
        pic.pixelInset = {100, 100, 200, 50};
        auto& text = o.AddComponent<lf::GuiText>();
        text.fontSize = 20;
        text.pixelOffset = {10, 10};
        auto& adjust = o.AddComponent<AdjustGUI>();
        adjust.TextureArray = {pic};
        adjust.TextArray1 = {text};
        adjust.BigFont1 = "big.ttf";
        // The adjuster does its work and removes itself by the end of the batch, so adjust must
        // not be used after this. The picture, the text and their object stay.
        engine().EndBatch();
        float w = static_cast<float>(width) / 1024;
        EXPECT_FLOAT_EQ(pic.pixelInset.x, 100 * w);
        EXPECT_FLOAT_EQ(pic.pixelInset.z, 200 * w);
        EXPECT_FLOAT_EQ(text.pixelOffset.x, 10 * w);
        EXPECT_EQ(text.fontFile, width == 1536 ? "big.ttf" : "");
        EXPECT_EQ(o.GetComponent<AdjustGUI>(), nullptr) << "removes itself";
    }
}

TEST_F(LayoutTest, TextsFollowTheHub) {
    struct Case {
        int number;
        std::function<void()> set;
        const char* shown;
    };
    // The number selects which Monitor value a label shows and how it is worded. Number 1000 is
    // the odd one: its text is fixed, and changing enemiesLabel must not affect it.
    std::vector<Case> cases{
        {1, [] { Monitor::enemiesLabel = "Enemies Killed : 2/9"; }, "Enemies Killed : 2/9"},
        {3, [] { Monitor::requiredKeys = 4; }, "You Need 4"},
        {6, [] { Monitor::score = 1500; }, "1500"},
        {8,
         [] {
             // Number 8 shows entry 2 of both arrays, cash amount first and price second: 45000
             // and 1.99.
             Monitor::inAppCashGiven = {0, 15000, 45000};
             Monitor::inAppGemsPrice = {0, 0.99f, 1.99f};
         },
         "45000 -  $ 1.99"},
        {101, [] { Monitor::responseHeading = "Purchase failed"; }, "Purchase failed"},
        {106, [] { Monitor::str_restartPrice = "3000"; }, "Need 3000         to restart."},
        {1000, [] { Monitor::enemiesLabel = "x"; }, "Select it"},
    };
    for (const Case& c : cases) {
        lf::GameObject& o = engine().CreateObject("Label");
        o.AddComponent<lf::UiText>();
        auto& label = o.AddComponent<AkTextUpdater>();
        label.number = c.number;
        // The label gets a frame before the value changes, so the check covers a later update and
        // not just the text it starts with.
        engine().Step();
        c.set();
        engine().Step();
        EXPECT_EQ(o.GetComponent<lf::UiText>()->text, c.shown) << c.number;
    }
}

TEST_F(LayoutTest, TheHealthBarFollowsHealthOnlyInALevel) {
    auto bar = [&]() -> AkBarUpdater& {
        lf::GameObject& o = engine().CreateObject("HealthBar");
        o.AddComponent<lf::RectTransform>().sizeDelta = {300, 20};
        auto& b = o.AddComponent<AkBarUpdater>();
        b.number = 1;
        return b;
    };
    Launch();
    AkBarUpdater& menuBar = bar();
    engine().StepFrames(2);
    // Outside a level the bar keeps its design width of 300, whatever the health.
    EXPECT_EQ(menuBar.GetComponent<lf::RectTransform>()->sizeDelta.x, 300);
    engine().LoadScene("Level_1");
    // The scene loads at the end of the first frame, and the second is the level's own first
    // frame. The bar is created after that, so that it belongs to the level.
    engine().StepFrames(2);
    AkBarUpdater& levelBar = bar();
    engine().StepFrames(2);
    // The player's health object is reached through this static, so stop here rather than write
    // through null.
    ASSERT_TRUE(PlayerHealth::delegateObj);
    PlayerHealth::delegateObj->healthFraction = 0.25f;
    engine().Step();
    // A quarter of the design width, 300 * 0.25 = 75. The height stays as it was.
    EXPECT_FLOAT_EQ(levelBar.GetComponent<lf::RectTransform>()->sizeDelta.x, 75);
    EXPECT_FLOAT_EQ(levelBar.GetComponent<lf::RectTransform>()->sizeDelta.y, 20);
}

}  // namespace
