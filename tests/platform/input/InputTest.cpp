/*
 * Checks the input state machine without real devices: tests inject raw changes, begin a frame,
 * then read keys, buttons, axes, touches and pad state. Injected changes become visible at the
 * next frame, and an edge such as down or up lasts for that one frame. Most cases drive a bare
 * Input through the fixture, whose frame counter gives the steps; one attaches Input to an engine
 * to show that easing follows the engine's clock instead. Expected axis values are worked out from
 * the easing rate and the frame length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"

using namespace lf;

namespace {

// Drives a bare Input frame by frame, 1/60 s apart.
class InputTest : public ::testing::Test {
protected:
    // The counter is raised first, so the first frame is number 1 and each call passes a new
    // number. Whatever was injected since the last call becomes readable here.
    void Frame() { input.BeginFrame(++frame); }
    Input input;
    std::int64_t frame = 0;
};

TEST(KeyNamesTest, NamesMapToSdlKeys) {
    struct Case {
        const char* name;
        SDL_Keycode key;
    };
    // Letter names ignore case, so "a" and "A" give one key. "return" and "enter" are different
    // keys: the main one and the keypad one. Square brackets also select the keypad, as in "[4]".
    for (const Case& c : std::vector<Case>{{"space", SDLK_SPACE},
                                           {"escape", SDLK_ESCAPE},
                                           {"a", SDLK_a},
                                           {"A", SDLK_a},
                                           {"7", SDLK_7},
                                           {"left", SDLK_LEFT},
                                           {"up", SDLK_UP},
                                           {"f11", SDLK_F11},
                                           {"return", SDLK_RETURN},
                                           {"enter", SDLK_KP_ENTER},
                                           {"left ctrl", SDLK_LCTRL},
                                           {"right shift", SDLK_RSHIFT},
                                           {"page down", SDLK_PAGEDOWN},
                                           {"[4]", SDLK_KP_4},
                                           {"backspace", SDLK_BACKSPACE}}) {
        auto key = KeyFromName(c.name);
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(*key, c.key) << c.name;
    }
    EXPECT_FALSE(KeyFromName("").has_value());
    EXPECT_FALSE(KeyFromName("no such key").has_value());
}

TEST_F(InputTest, KeyEdgesLastOneFrameByNameAndByCode) {
    ASSERT_TRUE(input.InjectKey("space", true));
    Frame();
    EXPECT_TRUE(input.GetKeyDown("space"));
    EXPECT_TRUE(input.GetKey(SDLK_SPACE));
    EXPECT_FALSE(input.GetKeyUp("space"));
    EXPECT_TRUE(input.anyKey());
    EXPECT_TRUE(input.anyKeyDown());
    Frame();
    EXPECT_FALSE(input.GetKeyDown(SDLK_SPACE));
    EXPECT_TRUE(input.GetKey("space"));
    EXPECT_TRUE(input.anyKey());
    EXPECT_FALSE(input.anyKeyDown());
    // The press was made by name and the release by code, so both routes must reach the same key
    // state.
    input.InjectKey(SDLK_SPACE, false);
    Frame();
    EXPECT_TRUE(input.GetKeyUp("space"));
    EXPECT_FALSE(input.GetKey("space"));
    EXPECT_FALSE(input.anyKey());
    Frame();
    EXPECT_FALSE(input.GetKeyUp("space"));
    // An unknown name is refused on injection and reads as not held when queried, rather than
    // raising an error.
    EXPECT_FALSE(input.InjectKey("warp drive", true));
    EXPECT_FALSE(input.GetKey("warp drive"));
}

TEST_F(InputTest, KeyTappedBetweenFramesIsDownOneFrameAndUpTheNext) {
    // Both changes arrive before a frame begins. Applying them together would leave the key up and
    // lose the tap, so the release is held over to the following frame.
    input.InjectKey(SDLK_f, true);
    input.InjectKey(SDLK_f, false);
    Frame();
    EXPECT_TRUE(input.GetKeyDown("f"));
    EXPECT_TRUE(input.GetKey("f"));
    Frame();
    EXPECT_TRUE(input.GetKeyUp("f"));
    EXPECT_FALSE(input.GetKey("f"));
}

TEST_F(InputTest, Fire1FollowsLeftMouseOrLeftCtrl) {
    input.InjectMouseButton(0, true);
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // A button bound to several inputs counts as held while at least one of them is. Its down edge
    // needs all of them up beforehand, and its up edge comes when the last one is released.
    input.InjectKey(SDLK_LCTRL, true);
    Frame();
    EXPECT_FALSE(input.GetButtonDown("Fire1"));  // already held by the mouse
    input.InjectMouseButton(0, false);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetButtonUp("Fire1"));  // ctrl still holds it
    EXPECT_TRUE(input.GetButton("Fire1"));
    input.InjectKey(SDLK_LCTRL, false);
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_FALSE(input.GetButton("Fire1"));
    Frame();
    EXPECT_FALSE(input.GetButtonUp("Fire1"));
    // Right mouse and right ctrl are not Fire1.
    input.InjectMouseButton(1, true);
    input.InjectKey(SDLK_RCTRL, true);
    Frame();
    EXPECT_FALSE(input.GetButton("Fire1"));
    EXPECT_TRUE(input.GetButtonDown("Fire2"));
}

TEST_F(InputTest, UnknownButtonsAndAxesReadIdle) {
    input.InjectKey(SDLK_SPACE, true);
    Frame();
    EXPECT_TRUE(input.GetButton("Jump"));
    EXPECT_FALSE(input.GetButton("Fire9"));
    // An unknown axis gives exactly zero, just as an unknown button reads as not held.
    EXPECT_EQ(input.GetAxis("Sideways"), 0.0f);
}

TEST_F(InputTest, HorizontalAxisEasesAtThreeUnitsASecondAndSnapsOnReversal) {
    input.InjectKey(SDLK_RIGHT, true);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    // Three units a second over 1/60 s is 0.05 a frame. Nine more frames make ten steps, 0.5.
    // Thirty more would reach 2.0, so the value must stop at exactly 1. The raw axis skips the
    // easing and is 1 from the first frame.
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.05f, 1e-5f);
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, 1e-5f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);

    // Reversing jumps through zero instead of gliding back.
    input.InjectKey(SDLK_RIGHT, false);
    input.InjectKey(SDLK_a, true);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    // The value was 1 before the reversal. It drops to 0 and takes one step the other way, giving
    // -0.05; gliding would have given 0.95. Five more steps reach -0.3.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.05f, 1e-5f);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5f);

    // Letting go glides back to rest at the same pace.
    input.InjectKey(SDLK_a, false);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    // One step back from -0.3 gives -0.25, and five more reach rest. The exact comparison with
    // zero below means the last step may neither overshoot nor leave a rounding remainder.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.25f, 1e-5f);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);

    // Opposite keys together cancel out.
    input.InjectKey(SDLK_LEFT, true);
    input.InjectKey(SDLK_d, true);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST(InputEngineTest, AttachedInputEasesAxesWithTheEnginesFrameTime) {
    Services services;
    // At 30 frames a second one step is 3/30 = 0.1, so two frames give 0.2. Easing with the bare
    // Input's 1/60 s would give 0.1 and fail. The services are filled in before the engine is
    // built because they are moved into it.
    services.clock = std::make_unique<FixedStepClock>(30);
    services.Provide<Input>(std::make_unique<Input>());
    Engine engine(std::move(services));
    engine.Get<Input>().InjectKey(SDLK_w, true);
    engine.StepFrames(2);
    EXPECT_EQ(engine.Get<Input>().GetAxisRaw("Vertical"), 1.0f);
    EXPECT_NEAR(engine.Get<Input>().GetAxis("Vertical"), 0.2f, 1e-5f);
}

TEST_F(InputTest, PointerDeltaAndScrollLastOneFrame) {
    input.InjectPointer({100, 50});
    Frame();
    // The delta is measured from the previous frame's position: 130 - 100 = 30 and 40 - 50 = -10.
    // The two scrolls before the same frame add up, 1 + 2 = 3. With no new events, the next frame
    // resets both to zero while the position is not part of that reset.
    input.InjectPointer({130, 40});
    input.InjectScroll({0, 1});
    input.InjectScroll({0, 2});
    Frame();
    EXPECT_EQ(input.mousePosition(), glm::vec2(130, 40));
    EXPECT_EQ(input.GetAxis("Mouse X"), 30.0f);
    EXPECT_EQ(input.GetAxis("Mouse Y"), -10.0f);
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0, 3));
    EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 3.0f);
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0));
}

TEST_F(InputTest, QuickTapsNearbyCountUp) {
    // The count is read in the frame where the touch begins. After the lift, one frame shows the
    // ended touch and another clears it, so the next tap again finds its own touch at index 0.
    // Consecutive taps therefore start three frames apart, 0.05 s.
    auto tap = [&](glm::vec2 at) {
        input.InjectTouch(0, at);
        Frame();
        int count = input.GetTouch(0).tapCount;
        input.InjectTouchEnd(0);
        Frame();
        Frame();
        return count;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    EXPECT_EQ(tap({105, 98}), 2);
    EXPECT_EQ(tap({104, 100}), 3);
    EXPECT_EQ(tap({600, 300}), 1);  // too far away
    // Forty extra frames are about 0.67 s, long enough to break the series although the position
    // is unchanged.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(tap({600, 300}), 1);  // too late
}

TEST_F(InputTest, FingerLiftedAndPutDownBetweenFramesEndsBeforeItBeginsAgain) {
    input.InjectTouch(3, {10, 10});
    Frame();
    // The lift and the new contact use one finger id, and a touch can show a single phase per
    // frame. The old touch therefore ends first at its own position, (10, 10), and the new one
    // waits a frame before beginning at (50, 50).
    input.InjectTouchEnd(3);
    input.InjectTouch(3, {50, 50});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10, 10));
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(50, 50));
    // Asking for an index beyond the list gives a touch with finger id -1, which callers can test
    // for.
    EXPECT_EQ(input.GetTouch(5).fingerId, -1);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
    input.InjectKey(SDLK_UP, true);
    input.InjectMouseButton(0, true);
    input.InjectTouch(0, {1, 1});
    Frame();
    // The release shows at the next frame as ordinary up edges, so code waiting for a release
    // still gets one. Touches end as Canceled rather than Ended, which tells an interruption from
    // a deliberate lift.
    input.ReleaseAll();
    Frame();
    EXPECT_TRUE(input.GetKeyUp("up"));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, PadButtonsHaveEdgesLikeKeysAndPullingThePadOutLetsGo) {
    input.InjectPadCount(1);
    input.InjectPadButton(PadButton::A, true);
    Frame();
    EXPECT_TRUE(input.padConnected());
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::A));
    EXPECT_FALSE(input.GetPadButton(PadButton::B));
    Frame();
    EXPECT_TRUE(input.GetPadButton(PadButton::A));
    EXPECT_FALSE(input.GetPadButtonDown(PadButton::A));
    // The trigger is pulled and the pad removed before the same frame. The removal has to clear
    // the axis as well as the buttons, since no further event would bring the trigger back to
    // rest.
    input.InjectPadAxis(PadAxis::RightTrigger, 1);
    input.InjectPadCount(0);
    Frame();
    EXPECT_FALSE(input.padConnected());
    EXPECT_TRUE(input.GetPadButtonUp(PadButton::A));
    EXPECT_EQ(input.GetPadAxis(PadAxis::RightTrigger), 0) << "a pulled pad's trigger stays held";
}

// One raw stick position and the value that must be read back; the name becomes part of the test's
// name.
struct StickCase {
    const char* name;
    float raw;
    float read;
};

class PadStick : public InputTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(PadStick, ReadsOutsideTheDeadZoneRescaledAndClamped) {
    input.InjectPadAxis(PadAxis::LeftX, GetParam().raw);
    Frame();
    EXPECT_NEAR(input.GetPadAxis(PadAxis::LeftX), GetParam().read, 1e-5f);
}

// The values fit a linear rescale from a dead zone edge of 0.2: 0.6 reads as (0.6 - 0.2) / (1 -
// 0.2) = 0.5, 0.15 reads as 0 and -1 stays -1. An input of 3 is clamped to 1. NaN must become 0,
// as it would otherwise spread through later arithmetic. GoogleTest needs names made of letters,
// digits and underscores, hence the run-together words.
INSTANTIATE_TEST_SUITE_P(
    Values, PadStick,
    ::testing::Values(StickCase{"Resting", 0, 0}, StickCase{"DriftInsideDeadZone", 0.15f, 0},
                      StickCase{"HalfWayOut", 0.6f, 0.5f}, StickCase{"LeftFull", -1, -1},
                      StickCase{"BeyondTheEnd", 3, 1}, StickCase{"NotANumber", std::nanf(""), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, TheLeftStickDrivesTheAimAxesUntilAKeyIsHeld) {
    input.InjectPadAxis(PadAxis::LeftX, 0.6f);
    input.InjectPadAxis(PadAxis::LeftY, -1);
    Frame();
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, 1e-5f) << "at once, not eased in";
    EXPECT_EQ(input.GetAxis("Vertical"), -1);
    // The raw axis reports full deflection, 1, although the stick is read as 0.5.
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
    // The stick is still at 0.6 to the right, so a negative reading can come only from the key.
    // Adding the two sources would not give a raw value of -1.
    input.InjectKey(SDLK_LEFT, true);
    Frame();
    EXPECT_LT(input.GetAxis("Horizontal"), 0) << "the key wins over the stick";
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
}

}  // namespace
