#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gui/LayoutRect.h"

class ButtonListener;

// A game controller plays the game through the same doors as a finger: the d-pad moves a
// visible focus between the buttons on screen, A taps the focused one, B does what Esc
// does, Start taps pause (or resume), a shoulder taps RELOAD and the right trigger holds a
// finger on the fire button. The left stick aims through the input's axes. The focus
// frame shows only while the pad is in use; the mouse or a finger hides it again.
class GamepadPlay : public lf::Behaviour {
public:
    // The frame drawn round the focused button, on a canvas over the menus.
    lf::Ref<lf::LayoutRect> focusFrame;
    // How far the frame stands out from the button, in design units.
    float frameMargin = 8;

    // Finger ids the pad presses with, clear of the mouse's and real fingers' low ids.
    static constexpr int kTapFinger = 40;
    static constexpr int kFireFinger = 41;
    static constexpr float kTriggerPressed = 0.5f;

    ButtonListener* focused() const { return focus_.Get(); }

protected:
    void FrameStep() override;

private:
    std::vector<ButtonListener*> Candidates() const;
    void KeepFocusOn(const std::vector<ButtonListener*>& candidates);
    void MoveFocus(const std::vector<ButtonListener*>& candidates, glm::vec2 direction);
    void Tap(const ButtonListener& button);
    void HoldFire(bool held);
    void ShowFrame();

    lf::Ref<ButtonListener> focus_;
    glm::vec2 lastFocusCentre_{0};
    bool padInUse_ = false;
    bool tapDown_ = false;
    bool fireHeld_ = false;
};
