/*
 * Checks how SDL events become engine input. Helpers push hand-made events onto SDL's queue, an
 * engine step drains them through the source, and the tests read the resulting keys, touches,
 * mouse and pad state. The source also turns the left mouse button into a finger, gives real
 * fingers small ids, and drops the duplicate events that SDL derives from touches or the mouse.
 * Events must be pushed before the step that is meant to see them. The screen size set in the
 * fixture fixes the expected pixel positions.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"

using namespace lf;

namespace {

// Feeds made-up SDL events through the real event queue. Without a window, mouse
// coordinates are taken as pixels and flipped with the engine's screen height.
class SdlInputSourceTest : public ::testing::Test {
protected:
    // The screen size is set after the engine is built and before any event is handled, because
    // positions are computed from it. SDL's queue is shared by the whole process, so it is flushed
    // last to drop events left by earlier tests or queued during this setup.
    void SetUp() override {
        Services services;
        services.Provide<Input>(std::make_unique<SdlInputSource>());
        engine = std::make_unique<Engine>(std::move(services));
        engine->screen().width = 800;
        engine->screen().height = 600;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The cast is valid because SetUp installs an SdlInputSource as the Input service.
    SdlInputSource& source() { return static_cast<SdlInputSource&>(engine->Get<Input>()); }

    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on error, so the check demands exactly 1.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The last parameter names the mouse the event came from. SDL_TOUCH_MOUSEID there marks an
    // event that SDL made up from a finger.
    static void MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                            Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        Push(e);
    }
    static void MouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        Push(e);
    }
    // Finger coordinates are fractions of the window from 0 to 1, with y running down, unlike the
    // pixel coordinates of the mouse helpers. SDL_MOUSE_TOUCHID as the device marks a touch made
    // up from the mouse.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Push(e);
    }

    std::unique_ptr<Engine> engine;
};

TEST_F(SdlInputSourceTest, LeftMouseActsAsFingerZero) {
    MouseButton(true, 100, 50);
    engine->Step();
    Input& in = engine->Get<Input>();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // SDL counts y from the top and the engine from the bottom: 600 - 50 = 550. Moving to SDL's y
    // of 40 gives 560, so the delta below is +10 although the SDL value fell.
    EXPECT_EQ(in.GetTouch(0).position, glm::vec2(100, 550));
    EXPECT_EQ(in.mousePosition(), glm::vec2(100, 550));
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetButtonDown("Fire1"));

    MouseMove(130, 40);
    engine->Step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(30, 10));

    engine->Step();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);

    MouseButton(false, 130, 40);
    engine->Step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    engine->Step();
    // The ended touch was listed for one frame and is now removed.
    EXPECT_EQ(in.touchCount(), 0);

    // Moving without the button held is not a touch; other buttons never are.
    MouseMove(10, 10);
    MouseButton(true, 10, 10, SDL_BUTTON_RIGHT);
    engine->Step();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_TRUE(in.GetMouseButtonDown(1));
}

TEST_F(SdlInputSourceTest, MouseAsTouchCanBeTurnedOff) {
    source().SetMouseAsTouch(false);
    MouseButton(true, 100, 50);
    engine->Step();
    EXPECT_EQ(engine->Get<Input>().touchCount(), 0);
    EXPECT_TRUE(engine->Get<Input>().GetMouseButton(0));

    // Turning it off while the button is down cancels the finger.
    MouseButton(false, 100, 50);
    source().SetMouseAsTouch(true);
    MouseButton(true, 100, 50);
    engine->Step();
    ASSERT_EQ(engine->Get<Input>().touchCount(), 1);
    source().SetMouseAsTouch(false);
    // No mouse event is pushed before this step; the cancellation comes from the setting alone.
    engine->Step();
    ASSERT_EQ(engine->Get<Input>().touchCount(), 1);
    EXPECT_EQ(engine->Get<Input>().GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(SdlInputSourceTest, RealFingersGetSmallStableIdsAndSyntheticEventsAreIgnored) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    // What SDL makes up from that finger must not count again.
    MouseButton(true, 200, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    engine->Step();
    Input& in = engine->Get<Input>();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    // The fractions scale to 0.25 * 800 = 200 and 600 - 0.5 * 600 = 300. The SDL id 9001 is mapped
    // to 0, the lowest free id.
    EXPECT_EQ(in.GetTouch(0).position, glm::vec2(200, 300));
    EXPECT_FALSE(in.GetMouseButton(0));

    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    // This touch is derived from the mouse and must be dropped, which is why the count is 2 and
    // not 3.
    Finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f, SDL_MOUSE_TOUCHID);
    engine->Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(1).position, glm::vec2(400, 450));

    Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    engine->Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);
    // The finger went from y = 600 - 0.25 * 600 = 450 to 300, a change of -150. The lifted finger
    // is still listed in this frame as Ended.
    EXPECT_EQ(in.GetTouch(1).deltaPosition, glm::vec2(0, -150));

    // The freed id 0 goes to the next new finger; finger 1 keeps its id.
    Finger(SDL_FINGERDOWN, 123, 0.1f, 0.1f);
    engine->Step();
    // The second step takes the new finger past Began to Stationary. Touches are listed by
    // arrival, not by id: finger 1 has been down longer, so it comes first and the reused id 0
    // second.
    engine->Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
    EXPECT_EQ(in.GetTouch(1).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(SdlInputSourceTest, KeysIgnoreRepeatsAndQuitStopsTheEngine) {
    Key(SDLK_ESCAPE, true);
    engine->Step();
    EXPECT_TRUE(engine->Get<Input>().GetKeyDown("escape"));
    EXPECT_TRUE(engine->Get<Input>().GetButtonDown("Cancel"));
    // While a key is held the system sends further down events flagged as repeats. They must not
    // produce a new down edge, yet the key has to stay held.
    Key(SDLK_ESCAPE, true, true);
    engine->Step();
    EXPECT_FALSE(engine->Get<Input>().GetKeyDown("escape"));
    EXPECT_TRUE(engine->Get<Input>().GetKey("escape"));
    Key(SDLK_ESCAPE, false);
    engine->Step();
    EXPECT_TRUE(engine->Get<Input>().GetKeyUp("escape"));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Three frames have run so far. The quit is noticed in the fourth, which still counts, and the
    // other four requested frames are not run.
    engine->StepFrames(5);
    EXPECT_TRUE(engine->Get<Input>().quitRequested());
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_EQ(engine->time().frameCount(), 4);
}

TEST_F(SdlInputSourceTest, ListenersSeeEveryRawEventUntilRemoved) {
    std::vector<Uint32> seen;
    // The listener refers to a local vector while the source lives in the fixture, so it must be
    // removed before this test returns.
    int id = source().AddEventListener([&](const SDL_Event& e) { seen.push_back(e.type); });
    Key(SDLK_F11, true);
    // Input ignores this motion because it comes from a finger, but listeners get events before
    // such filtering.
    MouseMove(1, 1, SDL_TOUCH_MOUSEID);
    engine->Step();
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_MOUSEMOTION}));
    EXPECT_TRUE(engine->Get<Input>().GetKeyDown("f11"));
    source().RemoveEventListener(id);
    Key(SDLK_F11, false);
    engine->Step();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SdlInputSourceTest, LosingFocusLetsGoOfEverything) {
    Key(SDLK_RIGHT, true);
    MouseButton(true, 5, 5);
    engine->Step();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    // No key or button release was pushed. The source has to produce the releases itself, since a
    // window without focus may not receive them.
    engine->Step();
    EXPECT_TRUE(engine->Get<Input>().GetKeyUp("right"));
    EXPECT_FALSE(engine->Get<Input>().GetMouseButton(0));
    ASSERT_EQ(engine->Get<Input>().touchCount(), 1);
    EXPECT_EQ(engine->Get<Input>().GetTouch(0).phase, TouchPhase::Canceled);
    // A new press afterwards is finger 0 again.
    MouseButton(true, 5, 5);
    engine->Step();
    ASSERT_EQ(engine->Get<Input>().touchCount(), 1);
    EXPECT_EQ(engine->Get<Input>().GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine->Get<Input>().GetTouch(0).phase, TouchPhase::Began);
}

// Controller events as SDL reports them; no device needs to be plugged in.
void PadButtonEvent(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// SDL gives axes as signed 16-bit numbers from -32768 to 32767, and triggers from 0 to 32767.
void PadAxisEvent(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The meaning of the second parameter depends on the event: SDL uses a device index when a
// controller is added and an instance id when one is removed.
void PadDevice(Uint32 type, Sint32 which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST_F(SdlInputSourceTest, ControllerButtonsAndSticksReachTheInputStickUpReadingUp) {
    PadButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    PadButtonEvent(SDL_CONTROLLER_BUTTON_START, true);
    PadAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
    PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    engine->Step();
    Input& in = engine->Get<Input>();
    EXPECT_TRUE(in.GetPadButtonDown(PadButton::DpadDown));
    EXPECT_TRUE(in.GetPadButtonDown(PadButton::Start));
    EXPECT_FALSE(in.GetPadButton(PadButton::A));
    // SDL reports a stick pushed up as negative, so the sign is flipped: -32767 becomes 1. The
    // same stick drives the "Vertical" axis.
    EXPECT_FLOAT_EQ(in.GetPadAxis(PadAxis::LeftY), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(in.GetPadAxis(PadAxis::RightTrigger), 1);
    // Releasing one pad button must not disturb another; Start is still held after this step.
    PadButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    engine->Step();
    EXPECT_TRUE(in.GetPadButtonUp(PadButton::DpadDown));
    EXPECT_TRUE(in.GetPadButton(PadButton::Start));
}

TEST_F(SdlInputSourceTest, APadPulledOutWhileHeldLetsGoOfEverything) {
    // A device index no real pad has: it cannot be opened, but it still counts as plugged in.
    PadDevice(SDL_CONTROLLERDEVICEADDED, 97);
    PadButtonEvent(SDL_CONTROLLER_BUTTON_A, true);
    PadAxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    engine->Step();
    Input& in = engine->Get<Input>();
    EXPECT_TRUE(in.padConnected());
    EXPECT_TRUE(in.GetPadButton(PadButton::A));
    // The instance id belongs to no opened controller, yet the removal still has to bring the pad
    // count back to zero. No button or axis event comes with it, so letting go of A and the
    // trigger depends on the removal alone.
    PadDevice(SDL_CONTROLLERDEVICEREMOVED, 12345);
    engine->Step();
    EXPECT_FALSE(in.padConnected());
    EXPECT_FALSE(in.GetPadButton(PadButton::A));
    EXPECT_EQ(in.GetPadAxis(PadAxis::RightTrigger), 0);
    // Plugged in again, it plays again.
    PadDevice(SDL_CONTROLLERDEVICEADDED, 97);
    PadButtonEvent(SDL_CONTROLLER_BUTTON_B, true);
    engine->Step();
    EXPECT_TRUE(in.padConnected());
    EXPECT_TRUE(in.GetPadButtonDown(PadButton::B));
}

}  // namespace
