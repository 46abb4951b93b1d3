#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gui/UiSystem.h"
#include "platform/gui/UiText.h"
#include "play/GamePlay.h"
#include "play/MoveScore.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/ScreenLayout.h"

namespace {

using namespace screen_layout;

// The overlay canvas as the player reads it in a level: the HUD, the panels, the dialogs.
class HubCanvasTest : public GameFixture {
protected:
    void SetUp() override {
        settings().SetInt(StoredKeys::selectedGun, 1);
        settings().SetInt(StoredKeys::gunStatus(1), 1);
        settings().SetInt(StoredKeys::availableBullets(1), 300);
        LaunchInto("Level_2");
        engine().StepFrames(10);
    }
    bool Shown(const std::string& path) {
        lf::SceneObject* o = FindPath(engine(), path);
        return o && o->activeInScene();
    }
    int Lines(const std::string& path) {
        return FindPath(engine(), path)->Find<lf::UiText>()->block().lineCount();
    }
};

// Settings or a dialog opened over the pause panel are read alone: the paused card's title
// and buttons never show round or through them.
TEST_F(HubCanvasTest, ThePausedCardStepsAsideForSettingsAndDialogs) {
    Monitor::gameStatusFlag = false;
    Monitor::gameStatus = 10;
    engine().Step();
    ASSERT_TRUE(Shown("pauseMenu/Card"));
    FindPath(engine(), "settingsPanel")->SetActiveFlag(true);
    engine().Step();
    EXPECT_FALSE(Shown("pauseMenu/Card")) << "under the settings";
    FindPath(engine(), "settingsPanel")->SetActiveFlag(false);
    engine().Step();
    EXPECT_TRUE(Shown("pauseMenu/Card")) << "back once the settings close";
    Monitor::alertStatus = 8;
    engine().StepFrames(2);
    ASSERT_TRUE(Shown("dialogs/responseAlert444"));
    EXPECT_FALSE(Shown("pauseMenu/Card")) << "under the low-ammo dialog";
}

// The HUD's cash figure has a coin beside it, clear of the figure.
TEST_F(HubCanvasTest, TheHudCashCarriesACoin) {
    Monitor::score = 123456;
    engine().Step();
    LayOut(engine());
    ASSERT_TRUE(Shown("gameplayInterface/text_cash/Coin"));
    glm::vec4 plate = RectOf(engine(), "gameplayInterface/text_cash");
    glm::vec4 coin = RectOf(engine(), "gameplayInterface/text_cash/Coin");
    glm::vec4 figure = TextBlockOf(engine(), "gameplayInterface/text_cash/Text");
    EXPECT_TRUE(Within(coin, plate)) << Show(coin) << " in " << Show(plate);
    EXPECT_TRUE(Within(figure, plate)) << Show(figure) << " in " << Show(plate);
    EXPECT_FALSE(Overlap(coin, figure)) << Show(coin) << " over " << Show(figure);
}

// Level Clear's summary reads as a table: one row per line, the names in one column and
// the figures lined up in another, large figures included.
TEST_F(HubCanvasTest, TheLevelClearSummaryIsATableOfOneLineRows) {
    Monitor::finalLabel = GamePlay::FinalLabel(100, 99999, 99999, 9999999);
    Monitor::gameStatus = 21;
    engine().StepFrames(3);
    LayOut(engine());
    const std::string& text = Monitor::finalLabel;
    const int rows = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    auto* values = FindPath(engine(), "resultDisplay/texts/summaryValues")->Find<lf::UiText>();
    EXPECT_EQ(values->text, "100\n99999\n99999\n9999999");
    EXPECT_EQ(Lines("resultDisplay/texts/summaryLabels"), rows);
    EXPECT_EQ(Lines("resultDisplay/texts/summaryValues"), rows);
    glm::vec4 names = TextBlockOf(engine(), "resultDisplay/texts/summaryLabels");
    glm::vec4 figures = TextBlockOf(engine(), "resultDisplay/texts/summaryValues");
    glm::vec4 card = RectOf(engine(), "gameWinMenu/Card");
    EXPECT_TRUE(Within(names, card)) << Show(names) << " in " << Show(card);
    EXPECT_TRUE(Within(figures, card)) << Show(figures) << " in " << Show(card);
    EXPECT_FALSE(Overlap(names, figures)) << Show(names) << " over " << Show(figures);
    EXPECT_FALSE(FindPath(engine(), "resultDisplay/texts/timeBest")->Find<lf::UiText>()->enabled())
        << "the tab-spaced text itself is not drawn";
}

// A dialog's one-sentence body keeps to one line instead of leaving its last word alone.
TEST_F(HubCanvasTest, TheLeaveDialogsSentenceKeepsToOneLine) {
    Monitor::alertStatus = 10;
    engine().StepFrames(2);
    LayOut(engine());
    ASSERT_TRUE(Shown("dialogs/responseAlert555"));
    EXPECT_EQ(Lines("responseAlert555/Description"), 1);
}

// Dialog buttons, two or three to a row, leave each caption a margin inside its face.
TEST_F(HubCanvasTest, DialogButtonCaptionsKeepAMargin) {
    for (auto [alert, b] : {std::pair{16, "responseAlert888/BACKButton"},
                            std::pair{16, "responseAlert888/NEW GAMEButton"},
                            std::pair{16, "responseAlert888/CONTINUEButton"},
                            std::pair{8, "responseAlert444/GUN SHOPButton"},
                            std::pair{8, "responseAlert444/BUY BULLETSButton"}}) {
        Monitor::alertStatus = alert;
        engine().StepFrames(2);
        LayOut(engine());
        const std::string face = b;
        glm::vec4 r = RectOf(engine(), face);
        glm::vec4 caption = TextBlockOf(engine(), face + "/Label");
        EXPECT_TRUE(Within(caption, {r.x + 16, r.y, r.z - 32, r.w}))
            << b << ": " << Show(caption) << " in " << Show(r);
        EXPECT_EQ(Lines(face + "/Label"), 1) << b;
    }
}

// Reward labels rise over the road and fade before they reach the counters along the top,
// and a dialog opened meanwhile is drawn over them, never under.
TEST_F(HubCanvasTest, RewardLabelsStayClearOfTheCountersAndUnderDialogs) {
    const char* counters[] = {"gameplayInterface/PauseButton", "gameplayInterface/text_cash",
                              "gameplayInterface/text_enemiesKilled",
                              "gameplayInterface/HealthBar"};
    int checked = 0;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 4 == 0 && frame < 160) GamePlay::delegateObj->ScoreLabel(25, {});
        engine().Step();
        LayOut(engine());
        for (MoveScore* label : engine().FindEvery<MoveScore>()) {
            auto* text = label->transform().GetChild(0)->object().Find<lf::UiText>();
            if (!text || text->color.a <= 0) continue;
            glm::vec4 r = text->Find<lf::LayoutRect>()->ScreenRect();
            glm::vec2 size = text->block().size();
            glm::vec4 drawn{r.x + (r.z - size.x) / 2, r.y + (r.w - size.y) / 2, size};
            ++checked;
            for (const char* c : counters)
                ASSERT_FALSE(Overlap(drawn, RectOf(engine(), c)))
                    << "frame " << frame << ": a label at " << Show(drawn) << " over " << c;
        }
    }
    EXPECT_GT(checked, 100);

    GamePlay::delegateObj->ScoreLabel(25, {});
    Monitor::alertStatus = 8;
    engine().StepFrames(2);
    const auto& drawn = engine().Get<lf::UiSystem>().Gather();
    auto order = [&](const lf::Component* graphic) {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].graphic == graphic) return static_cast<int>(i);
        return -1;
    };
    int title = order(FindPath(engine(), "responseAlert444/Title")->Find<lf::UiText>());
    ASSERT_GE(title, 0);
    for (MoveScore* label : engine().FindEvery<MoveScore>()) {
        int at = order(label->transform().GetChild(0)->object().Find<lf::UiText>());
        if (at >= 0) {
            EXPECT_LT(at, title) << "a reward label drawn over the dialog";
        }
    }
}

}  // namespace
