#pragma once

namespace lf {

// A game controller's buttons, by their place on an Xbox-style pad (A is the bottom face
// button, B the right one).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int kPadButtonCount = 12;

// Sticks read -1..1 with right and up positive; triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = 6;

}  // namespace lf
