/*
 * Plays the game by pad through injected touches and keys, so buttons react as they do to a
 * finger. FrameStep lifts the previous frame's tap first, then decides whether the pad is in use
 * and collects the buttons that can take a press. That one list serves to repair the focus, to
 * move it and to look up pause, resume and reload, so it has to be built before them. HoldFire and
 * ShowFrame come last, the frame being drawn from the focus as this step left it.
 */
#include "ui/menus/GamepadPlay.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "ui/menus/ButtonNumbers.h"
#include "ui/menus/ButtonResponder.h"
#include "ui/menus/NewButtonResponder.h"
#include "ui/widgets/ButtonListener.h"
#include "weapons/FireBullets.h"

namespace {

// A button of responder kind R with `number`: the two kinds number their buttons each in a
// space of its own (8 is the menus' GUN SHOP and the level's RELOAD).
template <class R>
ButtonListener* Numbered(const std::vector<ButtonListener*>& buttons, int number) {
    for (ButtonListener* b : buttons)
        if (auto* r = dynamic_cast<const R*>(b); r && r->buttonNumber == number) return b;
    return nullptr;
}

}  // namespace

std::vector<ButtonListener*> GamepadPlay::Candidates() const {
    const lf::Screen& screen = engine().screen();
    std::vector<ButtonListener*> out;
    for (ButtonListener* b : engine().FindEvery<ButtonListener>()) {
        const ButtonHitArea& area = b->hitArea();
        glm::vec2 c = area.centre;
        // The centre is what counts, since Tap touches there: a button half off the screen is kept
        // only while its middle is on it. The far edges are excluded, so on a screen 1000 wide
        // 999.5 passes and 1000 does not.
        bool onScreen = c.x >= 0 && c.y >= 0 && c.x < static_cast<float>(screen.width) &&
                        c.y < static_cast<float>(screen.height);
        if (b->isEnabled && area.size.x > 0 && area.size.y > 0 && onScreen &&
            b->TakesPressAtCentre())
            out.push_back(b);
    }
    return out;
}

// Leaves the focus alone while its button is still a candidate, and otherwise picks the cheapest
// candidate. With no candidates the focus stays null, but lastFocusCentre_ is kept, so the search
// resumes from there once buttons return.
void GamepadPlay::KeepFocusOn(const std::vector<ButtonListener*>& candidates) {
    ButtonListener* now = focus_.Get();
    if (now && std::find(candidates.begin(), candidates.end(), now) != candidates.end()) return;
    focus_ = nullptr;
    if (candidates.empty()) return;
    // The focused button went (a dialog opened, the scene changed): the nearest one to where
    // it was, or on a fresh screen the top-left one, the way a page is read.
    ButtonListener* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (ButtonListener* b : candidates) {
        glm::vec2 c = b->hitArea().centre;
        // Distance counts once a centre has been recorded; (0, 0) means none has. Failing that,
        // height weighs four times as much as the left-right position, with y growing upwards:
        // (100, 700) costs -2700 and beats (50, 500) at -1950.
        float cost = now || lastFocusCentre_ != glm::vec2(0) ? glm::distance(c, lastFocusCentre_)
                                                             : -c.y * 4 + c.x;
        if (cost < bestCost) bestCost = cost, best = b;
    }
    focus_ = best;
}

// Expects a unit `direction` along one axis. The dot product gives how far a button lies ahead and
// the cross product how far it lies to the side. Nothing ahead leaves the focus where it is, with
// no wrapping round.
void GamepadPlay::MoveFocus(const std::vector<ButtonListener*>& candidates, glm::vec2 direction) {
    ButtonListener* from = focus_.Get();
    if (!from) return;
    glm::vec2 origin = from->hitArea().centre;
    ButtonListener* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (ButtonListener* b : candidates) {
        if (b == from) continue;
        glm::vec2 d = b->hitArea().centre - origin;
        float along = glm::dot(d, direction);
        // Drops buttons behind or level with the focused one; the margin of 1 keeps a tiny
        // misalignment within a row from counting as up or down.
        if (along <= 1) continue;
        float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Straight ahead beats nearer but far to the side.
        float cost = along + across * 2;
        // Pressing right, a button offset by (100, 0) costs 100, while one at (60, 50) costs 60 +
        // 2 * 50 = 160 and loses although it is nearer.
        if (cost < bestCost) bestCost = cost, best = b;
    }
    if (best) focus_ = best;
}

void GamepadPlay::Tap(const ButtonListener& button) {
    // Down this frame, up the next: the button sees a finger's tap.
    engine().Get<lf::Input>().InjectTouch(kTapFinger, button.hitArea().centre);
    // Tells the next FrameStep to lift the finger; without it the touch would stay down.
    tapDown_ = true;
}

// Called with the trigger's state on each frame that gets past FrameStep's early return. While
// held it places the finger again each time, so the touch follows the control if that moves. If no
// FireBullets is found any more, the else branch lifts the finger even though the trigger is still
// pulled.
void GamepadPlay::HoldFire(bool held) {
    lf::Input& input = engine().Get<lf::Input>();
    FireBullets* fire = held ? engine().FindFirst<FireBullets>() : nullptr;
    if (fire) {
        // The rectangle has to be computed before its centre is read. It holds x, y, width and
        // height: (100, 50, 80, 40) gives (140, 70).
        fire->ComputeRect();
        glm::vec2 centre(fire->rect.x + fire->rect.z / 2, fire->rect.y + fire->rect.w / 2);
        input.InjectTouch(kFireFinger, centre);
        fireHeld_ = true;
    } else if (fireHeld_) {
        input.InjectTouchEnd(kFireFinger);
        fireHeld_ = false;
    }
}

void GamepadPlay::ShowFrame() {
    lf::LayoutRect* frame = focusFrame.Get();
    if (!frame) return;
    ButtonListener* b = focus_.Get();
    bool show = padInUse_ && b;
    if (frame->object().activeFlag() != show) frame->object().SetActiveFlag(show);
    if (!show) return;
    const lf::LayoutRect* canvas =
        frame->object().transform().parent()
            ? frame->object().transform().parent()->object().Find<lf::LayoutRect>()
            : nullptr;
    if (!canvas) return;
    lf::RectFrame space = canvas->Resolve();
    // The floor keeps the division below finite when the canvas is scaled to zero.
    glm::vec2 scale = glm::max(glm::abs(space.scale), glm::vec2(1e-6f));
    const ButtonHitArea& area = b->hitArea();
    frame->anchorMin = frame->anchorMax = frame->pivot = glm::vec2(0.5f);
    // Offsets count from the parent's centre, where the frame's anchors sit.
    glm::vec2 parentCentre(space.rect.x + space.rect.z / 2, space.rect.y + space.rect.w / 2);
    frame->anchorOffset = space.ScreenToLocal(area.centre) - parentCentre;
    // The button's size is in screen pixels and the frame's in canvas units: 200 by 80 pixels at
    // scale 2 with a margin of 8 becomes 116 by 56.
    frame->sizeOffset = area.size / scale + glm::vec2(frameMargin * 2);
}

void GamepadPlay::FrameStep() {
    lf::Input& input = engine().Get<lf::Input>();
    // Done before the early return below, so a tap ends even if the pad was unplugged right after
    // it.
    if (tapDown_) {
        input.InjectTouchEnd(kTapFinger);
        tapDown_ = false;
    }
    using B = lf::PadButton;
    bool anyPad = false;
    for (int i = 0; i < lf::kPadButtonCount; ++i)
        anyPad = anyPad || input.GetPadButtonDown(static_cast<B>(i));
    if (anyPad) padInUse_ = true;
    // Tested after the pad, so the mouse wins when both are used in the same frame.
    if (input.mouseDelta() != glm::vec2(0) || input.GetMouseButtonDown(0)) padInUse_ = false;
    float trigger = input.GetPadAxis(lf::PadAxis::RightTrigger);
    // Without a pad this costs a frame nothing: no search of the screen's buttons.
    if (!input.padConnected() && !anyPad && !padInUse_ && !fireHeld_ && trigger == 0) {
        ShowFrame();
        return;
    }

    auto candidates = Candidates();
    KeepFocusOn(candidates);
    if (input.GetPadButtonDown(B::DpadUp)) MoveFocus(candidates, {0, 1});
    if (input.GetPadButtonDown(B::DpadDown)) MoveFocus(candidates, {0, -1});
    if (input.GetPadButtonDown(B::DpadLeft)) MoveFocus(candidates, {-1, 0});
    if (input.GetPadButtonDown(B::DpadRight)) MoveFocus(candidates, {1, 0});
    // Recorded after the moves, while the button still exists, so KeepFocusOn knows where it stood
    // once it is gone.
    if (ButtonListener* b = focus_.Get()) lastFocusCentre_ = b->hitArea().centre;

    if (input.GetPadButtonDown(B::A) && focus_.Get()) Tap(*focus_.Get());
    if (input.GetPadButtonDown(B::B)) {
        // Both halves of the key press go in together, so Esc is never left held down.
        input.InjectKey(SDLK_ESCAPE, true);
        input.InjectKey(SDLK_ESCAPE, false);
    }
    if (input.GetPadButtonDown(B::Start)) {
        // Only candidates are searched, so resume gets the tap when no pause button can be pressed
        // at the moment.
        ButtonListener* pause = Numbered<ButtonResponder>(candidates, MenuButton::pause);
        if (!pause) pause = Numbered<ButtonResponder>(candidates, MenuButton::resume);
        if (pause) Tap(*pause);
    }
    // NewButtonResponder disables its reload button while the image is hidden, which keeps it out
    // of the candidates and makes the shoulders do nothing then.
    if (input.GetPadButtonDown(B::LeftShoulder) || input.GetPadButtonDown(B::RightShoulder))
        if (ButtonListener* reload = Numbered<NewButtonResponder>(candidates, ShopButton::reload))
            Tap(*reload);
    // Called below the threshold too, since that is how the finger gets released: 0.5 holds it,
    // 0.49 lets go.
    HoldFire(trigger >= kTriggerPressed);
    ShowFrame();
}
