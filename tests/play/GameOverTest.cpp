/*
 * Checks the result screen: a code written to Monitor::gameStatus makes GameOver type a heading
 * letter by letter and then blink a description. The tests launch the game, set the Monitor
 * statics, step the engine and read the labels. The steps in time add up, so changing one shifts
 * the checks after it.
 */
#include <gtest/gtest.h>

#include "platform/gui/UiText.h"
#include "play/GameOver.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

class GameOverTest : public GameFixture {
protected:
    GameOver& Result() { return *engine().FindFirst<GameOver>(); }
    std::string Heading() { return Result().headingLabel->text; }
    // The blink switches the label's object on and off and leaves its text alone, so the flag is
    // what tells.
    bool DescriptionShown() { return Result().descriptionLabel->object().activeFlag(); }
};

struct Outcome {
    // The test writes code; a frame later the status must read shownCode, 22 after 21.
    int code, shownCode;
    const char* heading;
    const char* description;
    double lastLetter;  // seconds after the typing begins
};

class ResultTyping : public GameOverTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ResultTyping, TypesTheHeadingThenBlinksTheDescription) {
    const Outcome& o = GetParam();
    Launch();
    // Set for the lost case too, where both labels must stay empty.
    Monitor::finalLabel = "Enemies Killed\t:\t8";
    Monitor::timeTaken = 6543;
    Monitor::gameStatus = o.code;
    engine().Step();
    EXPECT_EQ(Monitor::gameStatus, o.shownCode);
    EXPECT_EQ(Heading(), std::string(o.heading).substr(0, 1));
    EXPECT_FALSE(DescriptionShown());
    // Stops 0.05 s before the last letter; the next step ends 0.05 s after it.
    engine().StepSeconds(o.lastLetter - 0.05);
    EXPECT_NE(Heading(), o.heading);
    engine().StepSeconds(0.1);
    EXPECT_EQ(Heading(), o.heading);
    engine().StepSeconds(0.13);
    EXPECT_TRUE(DescriptionShown()) << "the blink begins";
    EXPECT_EQ(Result().descriptionLabel->text, o.description);
    engine().StepSeconds(0.55);
    EXPECT_FALSE(DescriptionShown());
    engine().StepSeconds(0.55);
    EXPECT_TRUE(DescriptionShown());
    bool won = o.code == 21;
    EXPECT_EQ(Result().timeBest->text, won ? "Enemies Killed\t:\t8" : "");
    EXPECT_EQ(Result().timeTaken->text, won ? "Time Taken: 01:05:43" : "");
    EXPECT_TRUE(log().Contains("Win and lost :-Ads"));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultTyping,
    ::testing::Values(Outcome{21, 22, "Mission Accomplished", "", 2.47},
                      Outcome{23, 24, "You Lost !", "Try Again You Can Do It.", 1.17}),
    [](const auto& info) { return std::string(info.param.code == 21 ? "Won" : "Lost"); });

TEST_F(GameOverTest, TheClockHasTwoDigitsEach) {
    EXPECT_EQ(GameOver::Clock(0), "00:00:00");
    // 6543 = 1 x 6000 + 5 x 100 + 43, which gives 01:05:43.
    EXPECT_EQ(GameOver::Clock(6543), "01:05:43");
    EXPECT_EQ(GameOver::Clock(123456), "20:34:56");
}

TEST_F(GameOverTest, ASecondResultBlinksOnceNotTwice) {
    Launch();
    Monitor::gameStatus = 23;
    engine().StepSeconds(1.5);
    Monitor::gameStatus = 23;
    engine().StepSeconds(1.3 + 0.01);
    bool first = DescriptionShown();
    engine().StepSeconds(0.55);
    // Two chains would toggle the line twice in this time and bring it back to the same state.
    EXPECT_NE(DescriptionShown(), first) << "one blink chain: the line toggles every 0.55 s";
}

}  // namespace
