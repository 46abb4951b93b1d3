/*
 * Checks how level starts and endings become analytics reports. A scene load makes the helper
 * report a start, and a later frame step turns the code in Monitor::gameStatus into one complete
 * or fail report. The tests write that code directly, step the engine and read the reports back
 * from the captured analytics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/CapturedAnalytics.h"
#include "presentation/LevelstatHelper.h"
#include "state/Monitor.h"
#include "support/GameFixture.h"

namespace {

class LevelstatHelperTest : public GameFixture {
protected:
    // "start Level_7" for each report so far.
    std::vector<std::string> Reports() {
        std::vector<std::string> out;
        // The reference cast throws std::bad_cast if the engine was given another kind of
        // analytics, so a wrong setup cannot pass as an empty list.
        auto& captured = dynamic_cast<lf::CapturedAnalytics&>(engine().Get<lf::Analytics>());
        for (const auto& e : captured.events())
            out.push_back(std::string(lf::ProgressionStatusName(e.status)) + " " + e.progression);
        return out;
    }
    LevelstatHelper& Helper() {
        auto* helper = engine().FindFirst<LevelstatHelper>();
        EXPECT_NE(helper, nullptr);
        return *helper;
    }
};

TEST_F(LevelstatHelperTest, ALevelReportsItsStartAndOneEndHoweverLongTheCodeStays) {
    LaunchInto("Level_7");
    EXPECT_EQ(Reports(), std::vector<std::string>{"start Level_7"});
    EXPECT_TRUE(log().Contains("LevelStart_ 7"));

    Monitor::gameStatus = 21;
    for (int i = 0; i < 30; ++i) engine().Step();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"start Level_7", "complete Level_7"}));
    EXPECT_TRUE(log().Contains("LevelCompleted _7"));
}

// The result screen may take the code up (21 -> 22, 23 -> 24) before the helper's frame step
// sees it; the ending is still reported, once.
TEST_F(LevelstatHelperTest, AnEndingTakenUpByTheResultScreenIsStillReportedOnce) {
    LaunchInto("Level_4");
    // 24 comes first, as if 23 had been missed; the later 23 belongs to the same ending and adds
    // no second report.
    Monitor::gameStatus = 24;
    engine().Step();
    Monitor::gameStatus = 23;
    engine().Step();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"start Level_4", "fail Level_4"}));
    EXPECT_TRUE(log().Contains("LevelFailed _4"));
}

TEST_F(LevelstatHelperTest, SceneNamesGiveTheNumberOnlyWhenTheyNameALevelWithDigits) {
    LaunchInto("Level_12");
    LevelstatHelper& helper = Helper();
    // Set by hand so that the check below proves a load clears it even when the name gives no
    // number.
    helper.flag = 1;
    helper.OnSceneLoaded("BonusLevel");  // a level without digits keeps the number
    EXPECT_EQ(helper.levelNumber, 12);
    EXPECT_EQ(helper.flag, 0);
    helper.OnSceneLoaded("GunSelection");  // not a level: nothing happens
    // Case does not matter, and digits are joined across letters: 2 and 5 make 25.
    helper.OnSceneLoaded("level2b5");
    EXPECT_EQ(helper.levelNumber, 25);
    helper.OnSceneLoaded("Level_99999999999");  // digits past an int leave the number alone
    EXPECT_EQ(helper.levelNumber, 25);
    // Five loads give four starts: GunSelection adds none, while BonusLevel and the overlong
    // number each report the number kept from before.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"start Level_12", "start Level_12",
                                                   "start Level_25", "start Level_25"}));
}

TEST_F(LevelstatHelperTest, MenusReportNothing) {
    Launch();
    engine().LoadScene("GunSelection");
    for (int i = 0; i < 5; ++i) engine().Step();
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
