#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>
#include <glm/vec2.hpp>

#include "platform/input/Pad.h"
#include "platform/input/Touch.h"

// Built on parts of the engine that are closed to the game: opened for these includes only.
#pragma push_macro("LANEFIRE_ENGINE_INSIDE")
#undef LANEFIRE_ENGINE_INSIDE
#define LANEFIRE_ENGINE_INSIDE
#include "platform/input/detail/KeyStates.h"
#include "platform/input/detail/TouchTracker.h"
#pragma pop_macro("LANEFIRE_ENGINE_INSIDE")

#include "platform/core/Module.h"

namespace lf {

class Engine;
class Log;
struct Screen;
class Time;

// What the player does, read once at the start of every frame and then steady for the
// whole frame. A default Input has no device: nothing is ever pressed, unless a test
// injects it. Input sources (SDL events, a replayed script) derive from it and report
// what happened through the Inject calls before the frame is read.
//
// Positions are pixels with the origin at the bottom-left corner of the screen.
// Mouse buttons: 0 left, 1 right, 2 middle.
// Buttons: "Fire1" (left mouse, left ctrl), "Fire2" (right mouse, left alt), "Fire3"
// (middle mouse, left shift), "Jump" (space), "Submit" (return, keypad enter),
// "Cancel" (escape).
// Axes: "Horizontal" (left/right arrows, a/d) and "Vertical" (down/up arrows, s/w) move
// towards the keys' direction at 3 units a second and jump to 0 when the direction
// reverses; GetAxisRaw gives -1, 0 or 1. While no key moves them, a game controller's
// left stick drives them directly. "Mouse X"/"Mouse Y" are the pointer's movement
// in pixels this frame, "Mouse ScrollWheel" the wheel's.
//
// A module: it reads the frame's input first thing (order kOrder). Its quiet default is an
// input with nothing pressed; a source (SDL events, a script) derives from it.
class Input : public Module {
public:
    static constexpr int kOrder = 100;
    static std::unique_ptr<Input> CreateDefault() { return std::make_unique<Input>(); }
    int order() const override { return kOrder; }

    Input();
    virtual ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Called by the engine first thing in every frame: what was reported since the last
    // frame becomes this frame's state.
    virtual void BeginFrame(std::int64_t frame);
    bool quitRequested() const { return quitRequested_; }

    void OnFrameBegin() override;

    // --- touches
    int touchCount() const { return static_cast<int>(touches_.touches().size()); }
    // A touch with fingerId -1 for an index out of range.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_.touches(); }

    // --- mouse
    glm::vec2 mousePosition() const { return pointer_; }
    glm::vec2 mouseDelta() const { return pointerDelta_; }
    glm::vec2 mouseScrollDelta() const { return scroll_; }
    bool GetMouseButton(int button) const { return buttons_.held(button); }
    bool GetMouseButtonDown(int button) const { return buttons_.pressed(button); }
    bool GetMouseButtonUp(int button) const { return buttons_.released(button); }

    // --- keys, by name (see KeyNames.h) or SDL keycode; unknown names are never pressed.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool GetKey(SDL_Keycode key) const { return keys_.held(key); }
    bool GetKeyDown(SDL_Keycode key) const { return keys_.pressed(key); }
    bool GetKeyUp(SDL_Keycode key) const { return keys_.released(key); }
    // Any key or mouse button held, or pressed this frame.
    bool anyKey() const { return keys_.any() || buttons_.any(); }
    bool anyKeyDown() const { return keys_.anyPressed() || buttons_.anyPressed(); }

    // --- named buttons and axes (see above); unknown names log once and read as idle.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

    // --- game controllers, all read as one pad
    bool padConnected() const { return padsConnected_ > 0; }
    bool GetPadButton(PadButton b) const { return pad_.held(static_cast<int>(b)); }
    bool GetPadButtonDown(PadButton b) const { return pad_.pressed(static_cast<int>(b)); }
    bool GetPadButtonUp(PadButton b) const { return pad_.released(static_cast<int>(b)); }
    // With the dead zone taken out: a stick resting off-centre reads 0.
    float GetPadAxis(PadAxis axis) const;

    // --- reports for the next frame, from input sources and tests
    // A finger goes down, or moves if it is already down.
    void InjectTouch(int fingerId, glm::vec2 position);
    // The finger lifts where it last was.
    void InjectTouchEnd(int fingerId, bool canceled = false);
    // The finger reports this phase next frame regardless of what it did.
    void InjectTouchPhase(int fingerId, TouchPhase phase);
    bool IsFingerDown(int fingerId) const { return touches_.IsDown(fingerId); }
    void InjectPointer(glm::vec2 position);
    void InjectMouseButton(int button, bool down);
    void InjectKey(SDL_Keycode key, bool down);
    // False, and nothing happens, for an unknown key name.
    bool InjectKey(std::string_view name, bool down);
    void InjectScroll(glm::vec2 delta);
    void InjectPadButton(PadButton button, bool down);
    // Sticks -1..1 (right and up positive), triggers 0..1; values outside are clamped.
    void InjectPadAxis(PadAxis axis, float value);
    // How many controllers are plugged in; at 0 every pad button and axis lets go.
    void InjectPadCount(int count);
    void InjectQuit() { quitRequested_ = true; }
    // Every key and button (the pad's too) lets go and every finger is canceled, as when
    // focus is lost.
    void ReleaseAll();

protected:
    const Screen& screen() const;
    bool attached() const { return engine_ != nullptr; }
    void Warn(const std::string& line) const;

    bool quitRequested_ = false;

private:
    struct Button {
        std::string_view name;
        std::array<SDL_Keycode, 2> keys;
        int mouseButton;
    };
    struct Axis {
        std::string_view name;
        std::array<SDL_Keycode, 2> negative;
        std::array<SDL_Keycode, 2> positive;
    };
    static const std::array<Button, 6> kButtons;
    static const std::array<Axis, 2> kAxes;

    const Button* FindButton(std::string_view name) const;
    bool ButtonHeld(const Button& button, bool before) const;
    float RawAxis(const Axis& axis) const;
    void WarnUnknown(std::string_view kind, std::string_view name) const;

    // Reads the engine's screen size, frame times and log from then on. Without an engine,
    // input assumes 1/60 s frames, a 1280x720 screen and writes to stderr.
    void Attached() override;

    Engine* engine_ = nullptr;
    KeyStates keys_;
    KeyStates buttons_;
    TouchTracker touches_;
    glm::vec2 rawPointer_{0};
    glm::vec2 pointer_{0};
    glm::vec2 pointerDelta_{0};
    glm::vec2 rawScroll_{0};
    glm::vec2 scroll_{0};
    std::array<float, 2> axisValues_{0, 0};
    KeyStates pad_;
    std::array<float, kPadAxisCount> rawPadAxes_{};
    std::array<float, kPadAxisCount> padAxes_{};
    int padsConnected_ = 0;
    double now_ = 0;
    std::int64_t lastFrame_ = 0;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace lf
