/*
 * Drives the game through an injected gamepad and checks the focus on the menu buttons, the frame
 * drawn round it and the pad's controls inside a level. The fixture puts button and axis states
 * into the input and steps the engine, since a press only takes effect in a stepped frame. The
 * tests then look at the GamepadPlay found in the scene, at static state in Monitor and
 * GunSelection, or at the active scene's name. Tests about the focus press the d-pad first,
 * because no frame shows before the pad has been used.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/settings/Settings.h"
#include "shop/GunSelection.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "support/GameFixture.h"
#include "support/StarterGun.h"
#include "ui/menus/ButtonResponder.h"
#include "ui/menus/GamepadPlay.h"
#include "ui/widgets/ButtonListener.h"
#include "weapons/Gun.h"

namespace {

using lf::PadButton;

class GamepadPlayTest : public GameFixture {
protected:
    lf::Input& input() { return engine().Get<lf::Input>(); }
    // Looked up anew on each call, so no pointer is kept across a scene load. The result is
    // dereferenced unchecked, so the game must have been launched.
    GamepadPlay& pad() { return *engine().FindFirst<GamepadPlay>(); }
    // One frame with the button down and one with it up, so that presses of the same button in a
    // row each count as new.
    void Press(PadButton b) {
        input().InjectPadButton(b, true);
        engine().Step();
        input().InjectPadButton(b, false);
        engine().Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine().Step();
    }
    // The focus walked along the d-pad until it rests on the numbered button.
    bool FocusOn(int number) {
        // Takes the four ways in turn, up to eight presses each, and starts each way from where
        // the last one ended. The focus is looked at before a press, so a button that already has
        // it needs none.
        for (PadButton way :
             {PadButton::DpadUp, PadButton::DpadLeft, PadButton::DpadDown, PadButton::DpadRight})
            for (int step = 0; step < 8; ++step) {
                // The cast gives null both when nothing has the focus and when the focused button
                // is of another class; either way the walk goes on.
                if (auto* b = dynamic_cast<ButtonResponder*>(pad().focused());
                    b && b->buttonNumber == number)
                    return true;
                Press(way);
            }
        return false;
    }
    // Null when the frame is missing or hidden, so one call tells both whether the focus shows and
    // where.
    lf::SceneObject* Frame() {
        lf::LayoutRect* frame = pad().focusFrame.Get();
        return frame && frame->object().activeInScene() ? &frame->object() : nullptr;
    }
};

TEST_F(GamepadPlayTest, TheFocusShowsOnlyOnceThePadIsUsedAndTheMouseHidesIt) {
    Launch();
    Frames(3);
    EXPECT_EQ(Frame(), nullptr) << "no pad touched yet";
    Press(PadButton::DpadDown);
    ASSERT_NE(pad().focused(), nullptr);
    ASSERT_NE(Frame(), nullptr);
    // The frame stands round the focused button, a little larger.
    glm::vec4 frame = Frame()->Find<lf::LayoutRect>()->ScreenRect();
    const ButtonHitArea& area = pad().focused()->hitArea();
    // ScreenRect holds a corner in x and y and the size in z and w, so half the size is added to
    // compare with the hit area's centre.
    EXPECT_NEAR(frame.x + frame.z / 2, area.centre.x, 1);
    EXPECT_NEAR(frame.y + frame.w / 2, area.centre.y, 1);
    EXPECT_GT(frame.z, area.size.x);
    EXPECT_GT(frame.w, area.size.y);
    input().InjectPointer({100, 100});
    Frames(2);
    EXPECT_EQ(Frame(), nullptr);
}

TEST_F(GamepadPlayTest, TheDpadMovesTheFocusTheWayItPoints) {
    Launch();
    Press(PadButton::DpadDown);
    ButtonListener* first = pad().focused();
    ASSERT_NE(first, nullptr);
    // Screen y grows upwards, so DpadDown must lower it (axis 1, sign -1) and DpadRight must raise
    // x (axis 0, sign 1). A move down from y 300 to 200 gives (200 - 300) * -1 = 100, which
    // passes.
    for (auto [way, sign, axis] :
         {std::tuple{PadButton::DpadDown, -1.0f, 1}, std::tuple{PadButton::DpadUp, 1.0f, 1},
          std::tuple{PadButton::DpadRight, 1.0f, 0}, std::tuple{PadButton::DpadLeft, -1.0f, 0}}) {
        glm::vec2 before = pad().focused()->hitArea().centre;
        ButtonListener* was = pad().focused();
        Press(way);
        glm::vec2 after = pad().focused()->hitArea().centre;
        // A way with no button in it may leave the focus where it is; the second loop makes sure
        // that this does not happen for all four.
        if (pad().focused() != was) {
            EXPECT_GT((after[axis] - before[axis]) * sign, 0) << "moved against the d-pad";
        }
    }
    // At least one of the four ways leads somewhere on the main menu.
    bool moved = false;
    for (PadButton way :
         {PadButton::DpadDown, PadButton::DpadUp, PadButton::DpadRight, PadButton::DpadLeft}) {
        ButtonListener* was = pad().focused();
        Press(way);
        moved = moved || pad().focused() != was;
    }
    EXPECT_TRUE(moved);
}

TEST_F(GamepadPlayTest, APressesTheFocusedButtonAsATapWould) {
    Launch();
    Press(PadButton::DpadDown);
    ASSERT_TRUE(FocusOn(0)) << "the main menu's play button is reachable";
    Press(PadButton::A);
    Frames(5);
    EXPECT_EQ(engine().activeSceneName(), "GunSelection");
}

TEST_F(GamepadPlayTest, InALevelTheTriggerFiresStartPausesAndResumes) {
    LaunchInto("Level_1");
    Frames(30);
    ASSERT_EQ(Monitor::gameStatus, 1);
    input().InjectPadAxis(lf::PadAxis::RightTrigger, 1);
    Frames(3);
    EXPECT_EQ(Monitor::shootFlag, 1);
    // A pull of 0.2 must already count as let go, so the trigger need not return to 0 to stop the
    // firing.
    input().InjectPadAxis(lf::PadAxis::RightTrigger, 0.2f);
    Frames(3);
    EXPECT_EQ(Monitor::shootFlag, 0) << "a trigger eased off stops firing";
    Press(PadButton::Start);
    Frames(2);
    EXPECT_EQ(Monitor::gameStatus, 10);
    Press(PadButton::Start);
    Frames(2);
    EXPECT_EQ(Monitor::gameStatus, 1);
    Press(PadButton::B);
    Frames(2);
    EXPECT_EQ(Monitor::gameStatus, 10) << "B pauses as Esc does";
}

TEST_F(GamepadPlayTest, AShoulderPressesReloadOnceAShotHasBeenFired) {
    // Gun 1 with a clip of 30 and plenty in store.
    lf::Settings& s = settings();
    s.SetInt("selectedLevel", 1);
    StoreGunOne(s, {.damage = 25, .fireRate = 10, .clip = 30, .pack = 40, .prize = 20});
    LaunchInto("Level_1");
    Frames(30);
    Gun* gun = engine().FindFirst<Gun>();
    ASSERT_NE(gun, nullptr);
    input().InjectPadAxis(lf::PadAxis::RightTrigger, 1);
    Frames(20);
    input().InjectPadAxis(lf::PadAxis::RightTrigger, 0);
    Frames(5);
    // With a full clip the reload would have nothing to do and the last check would pass by
    // itself.
    ASSERT_LT(gun->loadedBullets, gun->actualClipSize) << "the trigger fired nothing";
    Press(PadButton::LeftShoulder);
    Frames(2);  // the tap's finger lifts
    EXPECT_EQ(Monitor::playerStatus, Monitor::PlayerStatus::gunLoading);
    // The duration is in seconds and turned into frames at 60 a second, with 30 to spare: a reload
    // of 2 seconds would get 150 frames.
    Frames(static_cast<int>(gun->reloadDuration * 60) + 30);
    EXPECT_EQ(gun->loadedBullets, gun->actualClipSize);
}

// Start and the shoulders look for the pause and reload buttons by number; the shop numbers
// its gun tiles 1 to 7 in a space of its own, so neither may press a tile there.
TEST_F(GamepadPlayTest, StartAndTheShouldersPressNoGunTileInTheShop) {
    LaunchInto("GunSelection");
    Frames(30);
    ASSERT_EQ(GunSelection::selectedGunNum, 1);
    Press(PadButton::Start);
    Press(PadButton::LeftShoulder);
    Press(PadButton::RightShoulder);
    Frames(5);
    EXPECT_EQ(GunSelection::selectedGunNum, 1) << "the gun on show stays";
    EXPECT_EQ(engine().activeSceneName(), "GunSelection");
}

}  // namespace
