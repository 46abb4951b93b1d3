/*
 * Checks the touchpad sensitivity setting: how it is shown, stepped and stored, and that the
 * level's fire button takes it up. Some tests build a bare setting component with a text of its
 * own, others tap the hub's real panel, and both go through the same stored TouchpadValue. Where
 * FireBullets exists, its touchValue is compared as well, since that is the number the shot aims
 * with. With nothing stored the fire button uses 9.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "state/StoredKeys.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"
#include "ui/menus/TouchpadJS.h"
#include "ui/menus/TouchpadTweaking.h"
#include "weapons/FireBullets.h"

namespace {

class TouchpadTest : public GameFixture {
protected:
    // The text is linked before the first step, because the component starts in that frame and
    // writes its value into it.
    template <class T>
    T& MakeSetting() {
        lf::SceneObject& o = engine().CreateObject("Sensitivity");
        auto& text = o.Add<lf::UiText>();
        auto& setting = o.Add<T>();
        setting.touchpadText = text;
        engine().Step();
        return setting;
    }
    std::string Shown(lf::Behaviour& setting) { return setting.Find<lf::UiText>()->text; }
    // Answers -1 when nothing is stored, which the tests use to show that merely displaying a
    // value writes nothing.
    float Stored() { return settings().GetFloat(StoredKeys::TouchpadValue, -1); }
    // Into a level with the hub's HUD, until its fire button has started.
    void EnterLevel() {
        // Launches on the first call only; later calls just load the level again, so a loop can
        // enter it once per case.
        if (!launched_) Launch();
        launched_ = true;
        settings().SetInt(StoredKeys::selectedGun, 1);
        settings().SetInt(StoredKeys::availableBullets(1), 100);
        engine().LoadScene("Level_1");
        engine().StepFrames(4);
    }
    bool launched_ = false;
};

TEST_F(TouchpadTest, AFreshInstallShowsTheFireButtonsNineAndStoresNothing) {
    EnterLevel();
    ASSERT_TRUE(FireBullets::delegateObj);
    EXPECT_EQ(FireBullets::delegateObj->touchValue, 9);  // nothing stored yet
    auto& setting = MakeSetting<TouchpadJS>();
    EXPECT_EQ(Shown(setting), "9");
    EXPECT_EQ(FireBullets::delegateObj->touchValue, 9);
    EXPECT_EQ(Stored(), -1) << "showing the value writes nothing";
    EXPECT_TRUE(log().Contains("Touchpad Final : 9"));
}

TEST_F(TouchpadTest, TheDisplayOnlyVariantStoresOneOnAFreshInstall) {
    auto& setting = MakeSetting<TouchpadTweaking>();
    EXPECT_EQ(Shown(setting), "1");
    // TouchpadJS leaves the setting unwritten when it only shows a value, but this variant writes
    // its 1 at once. Its increase then changes nothing.
    EXPECT_EQ(Stored(), 1);
    setting.IncreaseTouchpadValue();
    EXPECT_EQ(Stored(), 1);
}

TEST_F(TouchpadTest, StepsOfHalfStayWithinTheUsableRange) {
    struct Case {
        float start;
        int presses;  // + up, - down
        float value;
        const char* shown;
    };
    // Each press moves the value by 0.5 and the result is kept within 0.5 and 20. From 3, five
    // presses down reach 0.5 and a sixth or ninth stays there; from 19, three up would make 20.5
    // and stop at 20.
    for (Case c : {Case{3, 1, 3.5f, "3.5"}, Case{3, -1, 2.5f, "2.5"}, Case{3, -5, 0.5f, "0.5"},
                   Case{3, -6, 0.5f, "0.5"}, Case{3, -9, 0.5f, "0.5"}, Case{19, 3, 20, "20"}}) {
        EnterLevel();
        // The start is stored before the setting is made, so the component reads it and not the
        // value the previous case left behind.
        settings().SetFloat(StoredKeys::TouchpadValue, c.start);
        auto& setting = MakeSetting<TouchpadJS>();
        for (int i = 0; i < std::abs(c.presses); ++i)
            c.presses > 0 ? setting.IncreaseTouchpadValue() : setting.DecreaseTouchpadValue();
        EXPECT_EQ(Stored(), c.value) << c.start << " " << c.presses;
        EXPECT_EQ(Shown(setting), c.shown);
        ASSERT_TRUE(FireBullets::delegateObj);
        EXPECT_EQ(FireBullets::delegateObj->touchValue, c.value);
    }
}

TEST_F(TouchpadTest, TheButtonsWorkInTheMenusWithoutAFiringControl) {
    Launch();
    auto& setting = MakeSetting<TouchpadJS>();
    // The step starts from the default 9 though nothing is stored, and it must work in the menu,
    // where there is no fire button to update.
    setting.IncreaseTouchpadValue();
    EXPECT_EQ(Stored(), 9.5f);
}

// The hub's settings panel, as a player uses it: SETTINGS, then AIM SPEED - and +.
class AimSpeedPanelTest : public TouchpadTest {
protected:
    std::string ShownOnThePanel() {
        return engine().Find("sensitivityValue")->Find<lf::UiText>()->text;
    }
};

TEST_F(AimSpeedPanelTest, OpeningThePanelStoresNothingAndItsButtonsStepTheStoredValue) {
    Launch();
    engine().StepSeconds(1);
    Tap("settingsButton");
    EXPECT_EQ(ShownOnThePanel(), "9") << "the fire button's own default";
    EXPECT_EQ(Stored(), -1) << "opening the panel stores nothing";
    // The stored number runs against the button names: "slower" adds 0.5 and "faster" takes it
    // off, because the aim uses the number as a divisor. The taps here go from 9 to 9.5 and 10,
    // then back to 9.5.
    Tap("slower");
    EXPECT_EQ(Stored(), 9.5f);
    Tap("slower");
    EXPECT_EQ(Stored(), 10);
    Tap("faster");
    EXPECT_EQ(Stored(), 9.5f);
    EXPECT_EQ(ShownOnThePanel(), "9.5");
    Tap("DoneButton");
    EnterLevel();
    ASSERT_TRUE(FireBullets::delegateObj);
    EXPECT_EQ(FireBullets::delegateObj->touchValue, 9.5f) << "the fire button aims with it";
}

struct StoredCase {
    std::optional<float> stored;
    // The touchValue the fire button is expected to end up with.
    float divisor;
};

class StoredSensitivityTest : public TouchpadTest,
                              public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSensitivityTest, TheFireButtonAimsWithIt) {
    StoredCase c = GetParam();
    if (c.stored) settings().SetFloat(StoredKeys::TouchpadValue, *c.stored);
    EnterLevel();
    ASSERT_TRUE(FireBullets::delegateObj);
    EXPECT_EQ(FireBullets::delegateObj->touchValue, c.divisor);
}

// 4.5 is taken as it stands, while 0 and -2 cannot be used and fall back to 9, just like a missing
// value.
INSTANTIATE_TEST_SUITE_P(Stored, StoredSensitivityTest,
                         ::testing::Values(StoredCase{std::nullopt, 9}, StoredCase{4.5f, 4.5f},
                                           StoredCase{0, 9}, StoredCase{-2, 9}),
                         [](const auto& info) {
                             const auto& stored = info.param.stored;
                             // gtest allows no point or minus sign in a test name, so the number
                             // is spelt through NumberName.
                             return stored ? "Stored" + lf::test::NumberName(*stored)
                                           : std::string("NotStored");
                         });

}  // namespace
