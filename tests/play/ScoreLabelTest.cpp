/*
 * Checks the cash labels that pop up for a reward and the counters that change with them. The
 * fixture opens level 3 with 1000 in cash and a gun selected, then stops the level loop, so that
 * cash comes from the ScoreLabel calls a test makes. Each call pays at once and takes a label from
 * popUpList, which fades as the engine steps and goes back to hidden for the next reward. The last
 * tests follow the cash to the HUD texts, to the stored balance and through the static TextFor.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/WarmStock.h"
#include "platform/gui/UiText.h"
#include "play/GamePlay.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"
#include "ui/widgets/AkTextUpdater.h"

namespace {

// The cash labels of a running level, launched by hand.
class ScoreLabelTest : public GameFixture {
protected:
    void SetUp() override {
        settings().SetInt("selectedLevel", 3);
        settings().SetInt("availableBalance", 1000);
        settings().SetInt("selectedGun", 1);  // a gun in play shows the HUD
        LaunchInto("Level_3");
        level = GamePlay::delegateObj.Get();
        level->SetEnabled(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine().Step();
    }
    int Labels() const { return static_cast<int>(level->popUpList.size()); }
    int Shown() const {
        int shown = 0;
        // An empty entry counts as hidden; the test for it comes first so that activeFlag is not
        // called on nothing.
        for (const auto& label : level->popUpList) shown += label && label->activeFlag();
        return shown;
    }
    // The text sits on the first child of the label object, not on the label itself.
    lf::UiText& TextOf(int i) {
        return *level->popUpList[static_cast<std::size_t>(i)]
                    ->transform()
                    .GetChild(0)
                    ->object()
                    .Find<lf::UiText>();
    }
    GamePlay* level = nullptr;
};

TEST_F(ScoreLabelTest, EveryRewardPaysThreeCountersAndShowsItsValue) {
    int cash = Monitor::score;
    level->ScoreLabel(25, {0, 0, 0});
    level->ScoreLabel(7, {0, 0, 0});
    EXPECT_EQ(Monitor::score, cash + 32);
    EXPECT_EQ(Monitor::outOfAmmoScore, 32);
    EXPECT_EQ(level->waveScore, 32);
    ASSERT_EQ(Shown(), 2);
    EXPECT_EQ(TextOf(0).text, "+ 25");
    EXPECT_EQ(TextOf(1).text, "+ 7");
    EXPECT_EQ(TextOf(0).color.a, 1);
}

// The level makes its labels at load; rewards take them in order, reuse them once faded, and
// only a reward while every one shows adds a label.
TEST_F(ScoreLabelTest, LabelsAreReusedOnceFadedAndAddedOnlyWhenAllShow) {
    const int stock = static_cast<int>(WarmStock::kScoreLabels);
    ASSERT_GE(stock, 3);
    EXPECT_EQ(Labels(), stock) << "made at load";
    EXPECT_EQ(Shown(), 0);
    // The frame between rewards gives the three labels different ages, so they also fade at
    // different times.
    for (int i = 0; i < 3; ++i) {
        level->ScoreLabel(10, {0, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(Labels(), stock);
    EXPECT_EQ(Shown(), 3);
    // The newest label has already had one frame, so even that one is 103 frames old here, just
    // past 1.7 s.
    Frames(102);
    EXPECT_EQ(Shown(), 0) << "all faded after 1.7 s";
    for (int i = 0; i < 3; ++i) level->ScoreLabel(10, {0, 0, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(level->popUpList[static_cast<std::size_t>(i)]->activeFlag());
    EXPECT_FALSE(level->popUpList[3]->activeFlag()) << "the faded ones are taken first";
    // The first three are showing, so these calls take the remaining stock - 3 labels, and the
    // list must not grow yet.
    for (int i = 3; i < stock; ++i) level->ScoreLabel(10, {0, 0, 0});
    EXPECT_EQ(Labels(), stock);
    level->ScoreLabel(10, {0, 0, 0});
    EXPECT_EQ(Labels(), stock + 1) << "one more while all show";
    EXPECT_EQ(Shown(), stock + 1);
}

TEST_F(ScoreLabelTest, ALabelFadesInAboutOneAndTwoThirdsSecondsThenFreesItself) {
    level->ScoreLabel(10, {0, 0, 0});
    lf::SceneObject& label = *level->popUpList[0];
    // 98 frames are 1.63 s and 102 are 1.7 s, so the label has to go between them, around 100
    // frames or 1.67 s.
    Frames(98);
    EXPECT_TRUE(label.activeFlag());
    EXPECT_GT(TextOf(0).color.a, 0);
    Frames(4);
    EXPECT_FALSE(label.activeFlag());
}

TEST_F(ScoreLabelTest, HudCountersShowTheCashAndTheKills) {
    level->ScoreLabel(40, {0, 0, 0});
    // Written by hand, because the level loop is stopped.
    Monitor::enemiesLabel = "Enemies Killed : 3/12";
    Frames(1);
    std::string cash, kills;
    for (AkTextUpdater* t : engine().FindEvery<AkTextUpdater>()) {
        auto* text = t->Find<lf::UiText>();
        // The number picks the value an updater shows: 6 is the cash and 1 the kills.
        if (t->number == 6) cash = text->text;
        if (t->number == 1) kills = text->text;
    }
    EXPECT_EQ(cash, std::to_string(Monitor::score));
    EXPECT_EQ(cash, "1040");
    EXPECT_EQ(kills, "Enemies Killed : 3/12");
}

TEST_F(ScoreLabelTest, LeavingTheLevelKeepsTheCashEarned) {
    level->ScoreLabel(40, {0, 0, 0});
    engine().LoadScene("FirstScene");
    // The balance is read after the scene change has run, and has to include the 40 earned on top
    // of the 1000.
    Frames(2);
    EXPECT_EQ(settings().GetInt("availableBalance"), 1040);
    EXPECT_TRUE(log().Contains("Monitor.score 1040"));
}

TEST(AkTextUpdaterTest, EachNumberShowsItsHubValue) {
    // Monitor's values are static and shared by the tests of a process. They are reset before use,
    // so that earlier tests do not matter, and again at the end, so that these values do not reach
    // later ones.
    GameStatics::ResetAll();
    Monitor::str_restartPrice = "3000";
    Monitor::requiredKeys = 4;
    Monitor::inAppCashGiven = {0, 15000};
    Monitor::inAppGemsPrice = {0, 0.99f};
    struct Case {
        int number;
        const char* text;
    };
    // Number 7 joins entry 1 of the cash and price lists set above. Numbers 8 and 55 give an empty
    // text rather than an error.
    for (Case c : {Case{2, "4"}, Case{3, "You Need 4"}, Case{104, "3000"},
                   Case{106, "Need 3000         to restart."}, Case{7, "15000 -  $ 0.99"},
                   Case{8, ""}, Case{55, ""}})
        EXPECT_EQ(AkTextUpdater::TextFor(c.number), c.text) << c.number;
    GameStatics::ResetAll();
}

}  // namespace
