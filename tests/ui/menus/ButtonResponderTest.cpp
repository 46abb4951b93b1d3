/*
 * Checks what a numbered menu button does to the scene, the alert and game status in Monitor and
 * the stored level. A table holds the state before a click and the state expected after it, and
 * runs by touch and by mouse. Run launches the game, places one button mid-screen, sets the state
 * and presses it. Separate tests cover the time scale and a touch that slides off.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"
#include "platform/input/Input.h"
#include "platform/settings/Settings.h"
#include "state/Monitor.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"
#include "ui/menus/ButtonResponder.h"

namespace {

// Marks an expected value that Run leaves unchecked. It must stay a number that no row expects as
// a real result.
constexpr int kAny = -99;

struct Case {
    int number;
    int storedLevel, continueStatus;  // 0: not stored
    int gameStatus, alertStatus;      // before the click
    const char* scene;                // loaded after the click
    int gameAfter, alertAfter, levelAfter;
    const char* what;
};

class ButtonResponderTest : public GameFixture {
protected:
    // A numbered button in the middle of a 1280x720 screen, started.
    ButtonResponder& Place(int number) {
        lf::SceneObject& canvas = engine().CreateObject("TestCanvas");
        // A high sorting order puts the test's button above the scene's own UI, so that the press
        // reaches it.
        canvas.Add<lf::Canvas>().sortingOrder = 50;
        canvas.Add<lf::LayoutRect>();
        lf::SceneObject& face = engine().CreateObject("Button", &canvas.transform());
        auto& rect = face.Add<lf::LayoutRect>();
        // Centred on 1280x720, the button covers x 540 to 740 and y 320 to 400, so presses at
        // (640, 360) hit its middle.
        rect.sizeOffset = {200, 80};
        face.Add<lf::UiRawImage>();
        auto& button = face.Add<ButtonResponder>();
        button.buttonNumber = number;
        engine().Step();
        return button;
    }
    // Hides the fixture's Tap, which takes an object's name. The finger goes down in one frame and
    // up in the next, so the button sees both.
    void Tap(glm::vec2 at) {
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectTouch(0, at);
        engine().Step();
        in.InjectTouchEnd(0);
        engine().Step();
    }
    void Click(glm::vec2 at) {
        lf::Input& in = engine().Get<lf::Input>();
        in.InjectPointer(at);
        in.InjectMouseButton(0, true);
        engine().Step();
        in.InjectMouseButton(0, false);
        engine().Step();
    }
    void Run(const Case& c, bool byMouse) {
        Launch();
        if (c.storedLevel) settings().SetInt("selectedLevel", c.storedLevel);
        if (c.continueStatus) settings().SetInt("continueStatus", c.continueStatus);
        Place(c.number);
        // Set after Launch and Place, because both run frames in which the scene could change
        // these fields. The click then meets the state the row asks for.
        Monitor::gameStatus = c.gameStatus;
        Monitor::alertStatus = c.alertStatus;
        Monitor::gameStatusFlag = true;
        byMouse ? Click({640, 360}) : Tap({640, 360});
        std::string how = std::string(byMouse ? "mouse: " : "touch: ") + c.what;
        // A scene asked for during the click loads at the end of that frame, so the new name can
        // be checked right away.
        EXPECT_EQ(engine().activeSceneName(), c.scene) << how;
        if (c.gameAfter != kAny) {
            EXPECT_EQ(Monitor::gameStatus, c.gameAfter) << how;
        }
        if (c.alertAfter != kAny) {
            EXPECT_EQ(Monitor::alertStatus, c.alertAfter) << how;
        }
        if (c.levelAfter != kAny) {
            EXPECT_EQ(settings().GetInt("selectedLevel"), c.levelAfter) << how;
        }
    }
};

// In these rows game status 1 is a running level and 10 a paused one: button 5 turns 1 into 10 and
// button 6 turns it back. Button 9 moves stored level 3 on to 4, while 103 takes 21 back to 1. The
// last two rows show an open alert blocking a button.
const Case kCases[] = {
    {0, 0, 0, 0, 0, "GunSelection", 0, kAny, 1, "play on a fresh install: the gun shop at level 1"},
    {0, 5, 1, 0, 0, "FirstScene", 0, 16, 5, "play with saved progress asks continue or new game"},
    {0, 5, -1, 0, 0, "GunSelection", 0, kAny, 1, "play after a loss starts again from level 1"},
    {1, 4, 1, 0, 0, "GunSelection", 0, kAny, 4, "continue goes on at the stored level"},
    {2, 0, 0, 0, 0, "HelpScene", 0, 1, kAny, "help"},
    {5, 3, 0, 1, 0, "FirstScene", 10, 0, kAny, "pause while running"},
    {5, 3, 0, 0, 0, "FirstScene", 0, 0, kAny, "pause does nothing outside a level"},
    {6, 3, 0, 10, 0, "FirstScene", 1, 0, kAny, "resume"},
    {9, 3, 0, 0, 0, "FirstScene", 0, 1, 4, "menu after a level moves the stored level on"},
    {11, 3, 0, 1, 0, "FirstScene", 1, 6, kAny, "leaving a level asks first"},
    {103, 21, 0, 0, 5, "FirstScene", 0, 0, 1, "next after the last level starts over"},
    {104, 3, 0, 10, 0, "FirstScene", 0, 1, 3, "main menu from a panel"},
    {150, 3, 0, 0, 0, "Shop", 0, 0, kAny, "the cash shop"},
    {151, 3, 0, 0, 0, "FirstScene", 0, 4, kAny, "a cash pack without the store: connection failed"},
    {160, 3, 0, 0, 7, "FirstScene", 0, 0, kAny, "closing an alert"},
    {161, 7, 1, 0, 17, "GunSelection", 0, kAny, 1, "new game from the prompt"},
    {0, 1, 0, 0, 5, "FirstScene", 0, 5, 1, "play is disabled while an alert is up"},
    {104, 3, 0, 0, 13, "FirstScene", 0, 13, 3,
     "main menu is disabled over the not-enough-cash dialog"},
};

class ButtonTable : public ButtonResponderTest,
                    public ::testing::WithParamInterface<std::tuple<Case, bool>> {};

TEST_P(ButtonTable, TheNumberActsByTouchAndByMouse) {
    Run(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Combine pairs the 18 rows with false and true, which makes 36 tests.
INSTANTIATE_TEST_SUITE_P(Numbers, ButtonTable,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                             // Several rows share a number, so the description is needed to keep
                             // test names unique, as googletest demands. Example:
                             // Button5_PauseWhileRunning_ByTouch.
                             const Case& c = std::get<0>(info.param);
                             return "Button" + std::to_string(c.number) + "_" +
                                    lf::test::CaseName(c.what) +
                                    (std::get<1>(info.param) ? "_ByMouse" : "_ByTouch");
                         });

TEST_F(ButtonResponderTest, PauseSlowsTimeAndResumeRestoresIt) {
    Launch();
    ButtonResponder& pause = Place(5);
    Monitor::gameStatus = 1;
    Tap({640, 360});
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.001f);
    EXPECT_TRUE(Monitor::isShowingAd) << "the pause occasion opens";
    // The same button is renumbered, as a second one would lie on the same spot. The resume tap
    // also shows that buttons still answer while time runs at 0.001.
    pause.buttonNumber = 6;
    Tap({640, 360});
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
    EXPECT_EQ(Monitor::gameStatus, 1);
}

TEST_F(ButtonResponderTest, ATouchThatSlidesOffDoesNotAct) {
    Launch();
    Place(11);
    lf::Input& in = engine().Get<lf::Input>();
    in.InjectTouch(0, {640, 360});
    engine().Step();
    // Injecting finger 0 again moves it. At y 600 it is well above the button's top edge at 400,
    // so the lift lands outside.
    in.InjectTouch(0, {640, 600});
    engine().Step();
    in.InjectTouchEnd(0);
    engine().Step();
    EXPECT_EQ(Monitor::alertStatus, 0);
    EXPECT_TRUE(Monitor::responseHeading.empty());
}

}  // namespace
