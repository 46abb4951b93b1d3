/*
 * Gathers input reports and turns them into a state that holds for a whole frame. The Inject calls
 * change pending state; BeginFrame commits it once per frame, and the Get calls read what was
 * committed. Named buttons and axes are looked up in two fixed tables that map them to keys and
 * mouse buttons, with the left stick standing in for the axes when the keys give nothing. It also
 * works without an engine, using a default screen, a fixed frame time and stderr.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/KeyNames.h"
#include "platform/input/PointerRouter.h"

namespace lf {

namespace {

constexpr float kAxisSpeed = 3.0f;
constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;
// How far apart two taps may land and still count as one double tap.
constexpr float kTapRadiusInches = 0.25f;
// A stick this close to its centre reads 0; beyond it the travel is rescaled to 0..1.
constexpr float kStickDeadZone = 0.2f;

// Rescaling makes the value start from 0 at the edge of the zone instead of jumping to 0.2. For
// example, 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, -0.6 becomes -0.5, and full travel stays 1.
float OutsideDeadZone(float v) {
    float m = std::abs(v);
    if (m <= kStickDeadZone) return 0;
    return std::copysign((m - kStickDeadZone) / (1 - kStickDeadZone), v);
}

// Moves value towards target by at most one step, without overshooting. At 1/60 s a step is 0.05,
// so 0 to 1 takes 20 frames. When the direction reverses, 0.4 with target -1 drops to 0 first and
// ends at -0.05.
float Smooth(float value, float target, float dt) {
    if (target != 0 && value != 0 && (target > 0) != (value > 0)) value = 0;
    float step = kAxisSpeed * dt;
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

// SDLK_UNKNOWN marks an unused key slot and -1 means no mouse button; ButtonHeld skips both.
const std::array<Input::Button, 6> Input::kButtons{{
    {"Fire1", {SDLK_LCTRL, SDLK_UNKNOWN}, 0},
    {"Fire2", {SDLK_LALT, SDLK_UNKNOWN}, 1},
    {"Fire3", {SDLK_LSHIFT, SDLK_UNKNOWN}, 2},
    {"Jump", {SDLK_SPACE, SDLK_UNKNOWN}, -1},
    {"Submit", {SDLK_RETURN, SDLK_KP_ENTER}, -1},
    {"Cancel", {SDLK_ESCAPE, SDLK_UNKNOWN}, -1},
}};

// The order matters: axisValues_ uses the same indexes, and GetAxis and GetAxisRaw pair index 0
// with the stick's X and the other with its Y.
const std::array<Input::Axis, 2> Input::kAxes{{
    {"Horizontal", {SDLK_LEFT, SDLK_a}, {SDLK_RIGHT, SDLK_d}},
    {"Vertical", {SDLK_DOWN, SDLK_s}, {SDLK_UP, SDLK_w}},
}};

Input::Input() = default;
Input::~Input() = default;

void Input::Attached() {
    engine_ = &engine();
    // Presses on objects follow the pointer wherever there is input.
    engine_->Get<PointerRouter>();
}

void Input::OnFrameBegin() {
    BeginFrame(engine_->time().frameCount());
    // Checked after BeginFrame, so a quit that a derived source reports while reading its events
    // takes effect in the same frame.
    if (quitRequested()) engine_->Quit();
}

const Screen& Input::screen() const {
    static const Screen kDefault;
    return engine_ ? engine_->screen() : kDefault;
}

void Input::Warn(const std::string& line) const {
    if (engine_) {
        engine_->log().Warn(line);
    } else {
        StderrLog().Warn(line);
    }
}

void Input::BeginFrame(std::int64_t frame) {
    // Without an engine, time follows the frame number: going from frame 0 to 3 counts as 3/60 s.
    // A repeated or smaller number still counts as one frame.
    float dt = engine_ ? engine_->time().realFrameTime()
                       : kDefaultFrameSeconds *
                             static_cast<float>(std::max<std::int64_t>(1, frame - lastFrame_));
    lastFrame_ = frame;
    now_ += dt;

    keys_.Commit();
    buttons_.Commit();
    // The movement has to be taken before pointer_ is overwritten.
    pointerDelta_ = rawPointer_ - pointer_;
    pointer_ = rawPointer_;
    pad_.Commit();
    padAxes_ = rawPadAxes_;
    scroll_ = rawScroll_;
    // Scroll reports are amounts that add up, so they start again at 0 each frame; the pointer is
    // a position and stays.
    rawScroll_ = glm::vec2(0);
    touches_.Commit(now_, kTapRadiusInches * screen().dpi);
    // Runs after keys_.Commit because RawAxis reads the committed keys.
    for (std::size_t i = 0; i < kAxes.size(); ++i)
        axisValues_[i] = Smooth(axisValues_[i], RawAxis(kAxes[i]), dt);
}

Touch Input::GetTouch(int index) const {
    const auto& all = touches_.touches();
    if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
    return all[static_cast<std::size_t>(index)];
}

bool Input::GetKey(std::string_view name) const {
    auto key = KeyFromName(name);
    return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) const {
    auto key = KeyFromName(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) const {
    auto key = KeyFromName(name);
    return key && GetKeyUp(*key);
}

const Input::Button* Input::FindButton(std::string_view name) const {
    for (const Button& b : kButtons)
        if (b.name == name) return &b;
    WarnUnknown("button", name);
    return nullptr;
}

// Tells whether any key or mouse button bound to this button is held, in this frame or, with
// before set, in the previous one.
bool Input::ButtonHeld(const Button& button, bool before) const {
    for (SDL_Keycode key : button.keys)
        if (key != SDLK_UNKNOWN && (before ? keys_.heldBefore(key) : keys_.held(key))) return true;
    if (button.mouseButton < 0) return false;
    return before ? buttons_.heldBefore(button.mouseButton) : buttons_.held(button.mouseButton);
}

bool Input::GetButton(std::string_view name) const {
    const Button* b = FindButton(name);
    return b && ButtonHeld(*b, false);
}

// The edge is that of the button as a whole: pressing keypad enter while return is already held
// gives no second "Submit" down.
bool Input::GetButtonDown(std::string_view name) const {
    const Button* b = FindButton(name);
    return b && ButtonHeld(*b, false) && !ButtonHeld(*b, true);
}

bool Input::GetButtonUp(std::string_view name) const {
    const Button* b = FindButton(name);
    return b && !ButtonHeld(*b, false) && ButtonHeld(*b, true);
}

// Opposite keys held together cancel to 0, while two keys for the same side still give 1.
float Input::RawAxis(const Axis& axis) const {
    auto any = [&](const std::array<SDL_Keycode, 2>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](SDL_Keycode k) { return keys_.held(k); });
    };
    return (any(axis.positive) ? 1.0f : 0.0f) - (any(axis.negative) ? 1.0f : 0.0f);
}

// The smoothed key value wins until it is exactly 0, so after a key is released the stick takes
// over once the value has run down. The stick is not smoothed.
float Input::GetAxis(std::string_view name) const {
    for (std::size_t i = 0; i < kAxes.size(); ++i)
        if (kAxes[i].name == name)
            return axisValues_[i] != 0 ? axisValues_[i]
                                       : GetPadAxis(i == 0 ? PadAxis::LeftX : PadAxis::LeftY);
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) const {
    for (std::size_t i = 0; i < kAxes.size(); ++i)
        if (kAxes[i].name == name) {
            if (float keys = RawAxis(kAxes[i]); keys != 0) return keys;
            float stick = GetPadAxis(i == 0 ? PadAxis::LeftX : PadAxis::LeftY);
            // Only the direction counts: a stick at 0.3 is outside the dead zone and gives 1, one
            // at 0.15 gives 0.
            return stick > 0 ? 1.0f : stick < 0 ? -1.0f : 0.0f;
        }
    if (name == "Mouse X") return pointerDelta_.x;
    if (name == "Mouse Y") return pointerDelta_.y;
    if (name == "Mouse ScrollWheel") return scroll_.y;
    WarnUnknown("axis", name);
    return 0;
}

// The kind is part of the key, so one name used wrongly as both a button and an axis is reported
// once for each. This keeps a lookup made every frame from filling the log.
void Input::WarnUnknown(std::string_view kind, std::string_view name) const {
    std::string key = std::string(kind) + ":" + std::string(name);
    if (!warned_.insert(key).second) return;
    Warn("Input " + std::string(kind) + " '" + std::string(name) + "' is not set up");
}

void Input::InjectTouch(int fingerId, glm::vec2 position) {
    touches_.Down(fingerId, position);
}

void Input::InjectTouchEnd(int fingerId, bool canceled) {
    touches_.Up(fingerId, canceled);
}

void Input::InjectTouchPhase(int fingerId, TouchPhase phase) {
    touches_.ForcePhase(fingerId, phase);
}

// The last position before the frame wins: reports of 110 and then 130 after a frame at 100 give a
// movement of 30.
void Input::InjectPointer(glm::vec2 position) {
    rawPointer_ = position;
}

void Input::InjectMouseButton(int button, bool down) {
    if (down)
        buttons_.Press(button);
    else
        buttons_.Release(button);
}

void Input::InjectKey(SDL_Keycode key, bool down) {
    if (down)
        keys_.Press(key);
    else
        keys_.Release(key);
}

bool Input::InjectKey(std::string_view name, bool down) {
    auto key = KeyFromName(name);
    if (!key) return false;
    InjectKey(*key, down);
    return true;
}

void Input::InjectScroll(glm::vec2 delta) {
    rawScroll_ += delta;
}

// Triggers skip the dead zone and are returned as reported.
float Input::GetPadAxis(PadAxis axis) const {
    float v = padAxes_[static_cast<std::size_t>(axis)];
    if (axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger) return v;
    return OutsideDeadZone(v);
}

void Input::InjectPadButton(PadButton button, bool down) {
    if (down)
        pad_.Press(static_cast<int>(button));
    else
        pad_.Release(static_cast<int>(button));
}

void Input::InjectPadAxis(PadAxis axis, float value) {
    bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    // std::clamp would let a NaN through, since every comparison with it is false. Infinities read
    // as 0 too, not as full travel.
    if (!std::isfinite(value)) value = 0;
    rawPadAxes_[static_cast<std::size_t>(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

// A negative count is taken as 0. padConnected changes at once, while the axes let go in the next
// BeginFrame.
void Input::InjectPadCount(int count) {
    padsConnected_ = std::max(0, count);
    if (padsConnected_ == 0) {
        pad_.ReleaseAll();
        rawPadAxes_.fill(0);
    }
}

// Clears pending state, so the Get calls show it from the next BeginFrame on. The pointer, pending
// scroll and controller count stay as they are.
void Input::ReleaseAll() {
    pad_.ReleaseAll();
    rawPadAxes_.fill(0);
    keys_.ReleaseAll();
    buttons_.ReleaseAll();
    touches_.CancelAll();
}

}  // namespace lf
