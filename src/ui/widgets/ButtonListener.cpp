/*
 * Turns touches and mouse state into button hooks through a small state machine run each frame.
 * The input paths set isRecting, meaning the press is on the button this frame; FrameStep then
 * compares it with isSelected, the state carried over, and calls Select or Deselect when they
 * disagree. wasSelected outlives isSelected until the lift, so a press that slid off still gets
 * its OnButtonUp. isSomeoneSelected is shared by all these buttons, which lets a press begun on
 * one slide onto another.
 */
#include "ui/widgets/ButtonListener.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweener.h"
#include "state/GameStatics.h"

namespace {
// The desktop's left button is mirrored as a finger; a press seen both ways is one press.
constexpr float kSamePointPixels = 1.0f;
}  // namespace

void ButtonListener::SetUp() {
    rawImageComponent = Find<lf::UiRawImage>();
    imageComponent = Find<lf::UiImage>();
    rectTransform = Find<lf::LayoutRect>();
    // The component refs are ready for the subclass here, but scale and rectangle are not measured
    // until StartStep.
    OnAwake();
}

void ButtonListener::StartStep() {
    isEnabled = true;
    if (lf::UiImage* image = imageComponent.Get()) normalColor = image->color;
    lf::UiRawImage* raw = rawImageComponent.Get();
    // The picture found at the start replaces those for click, lift and exit, so the button
    // returns to it after a press.
    if (raw && raw->texture && backToNormalTexture)
        buttonClicked = buttonUp = buttonExit = raw->texture;
    if (heldTexture) buttonEnter = buttonDown = buttonHold = heldTexture;
    heldStatus = globalHeldStatus = isSelected = isSomeoneSelected = mouseStatus = 0;
    // This must be read before the rectangle is built and before a tween shrinks the button,
    // because both work from the rest scale.
    ActualScale = transform().localScale();
    if (lf::LayoutRect* rect = rectTransform.Get()) {
        area_ = ButtonHitArea::Of(*rect, ActualScale);
        ActualWidth = area_.size.x;
        ActualHeight = area_.size.y;
    }
    glm::vec2 c = Centre();
    ActualX = c.x;
    ActualY = c.y;
    OnStart();
}

glm::vec2 ButtonListener::Centre() const {
    return area_.centre;
}

bool ButtonListener::Takes(glm::vec2 point) const {
    return area_.Takes(object(), point);
}

void ButtonListener::FrameStep() {
    // Runs even while the button is disabled.
    OnUpdate();
    if (!isEnabled) return;
    // The rectangle follows the button and the screen, at the button's rest scale.
    if (lf::LayoutRect* rect = rectTransform.Get()) {
        area_ = ButtonHitArea::Of(*rect, ActualScale);
        ActualWidth = area_.size.x;
        ActualHeight = area_.size.y;
    }
    lf::Input& input = engine().Get<lf::Input>();
    glm::vec2 p{0};
    // Rebuilt from scratch each frame: a mouse press is carried over from isSelected below, while
    // a finger has to confirm itself through its phase.
    isRecting = 0;
    bool pointerMirrored = false;
    if (input.touches().empty()) {
        if (!input.GetMouseButton(0)) isSomeoneSelected = 0;
        p = input.mousePosition();
        if (isSelected == 1) isRecting = 1;
    } else {
        TouchPath(p, pointerMirrored);
    }

    if (input.GetMouseButtonDown(0)) {
        // Set wherever the mouse went down, so that a press begun on another button can enter this
        // one later.
        mouseStatus = 1;
        // A mirrored press was already handled by TouchPath; pressing again would call
        // OnButtonDown twice.
        if (!pointerMirrored && Takes(p)) Press();
    }
    if (input.GetMouseButtonUp(0)) {
        mouseStatus = 0;
        if (isSelected == 1 || wasSelected == 1) ScaleBack();
        ReleaseUp();
        // Needs isSelected still set, so a lift that TouchPath already turned into a click does
        // not click again.
        if (Takes(p) && isSelected == 1) {
            // Without this, the isRecting carried over above would make the Select test below pick
            // the button up again right after the click.
            isRecting = 0;
            Click();
        }
        isSomeoneSelected = 0;
    }
    if (mouseStatus == 1 && isSomeoneSelected == 1) {
        bool inside = Takes(p);
        if (inside && isRecting == 0) Enter();
        // Sliding off clears the flag, and Deselect follows in this same frame.
        if (!inside) isRecting = 0;
    }

    if (isRecting == 1 && isSelected == 0) Select();
    if (isRecting != 1 && isSelected == 1) Deselect();
    if (isSelected == 1) {
        OnButtonHold();
        Show(buttonHold);
        // An alpha of 0 in heldColor means no held tint.
        if (lf::UiImage* image = imageComponent.Get(); image && heldColor.a != 0)
            image->color = heldColor;
    }
}

void ButtonListener::TouchPath(glm::vec2& p, bool& pointerMirrored) {
    lf::Input& input = engine().Get<lf::Input>();
    for (const lf::Touch& touch : input.touches()) {
        p = touch.position;
        bool inside = Takes(p);
        switch (touch.phase) {
            case lf::TouchPhase::Began:
                if (glm::distance(p, input.mousePosition()) < kSamePointPixels)
                    pointerMirrored = true;
                if (inside) Press();
                break;
            case lf::TouchPhase::Stationary:
                // Any finger held still keeps every button's hold hook going.
                OnButtonHold();
                if (inside && isSomeoneSelected == 1) isRecting = 1;
                break;
            case lf::TouchPhase::Moved:
                // A moving finger calls Enter for each such frame it spends inside, not just on
                // crossing the edge.
                if (inside && isSomeoneSelected == 1) Enter();
                break;
            case lf::TouchPhase::Ended:
            case lf::TouchPhase::Canceled:
                // ReleaseUp comes before Click, so OnButtonUp precedes OnButtonClicked.
                ReleaseUp();
                // A canceled touch (the window lost focus, a call came in) is no tap.
                if (touch.phase == lf::TouchPhase::Ended && inside && isSelected == 1) Click();
                break;
        }
    }
}

void ButtonListener::Press() {
    isRecting = 1;
    isSomeoneSelected = 1;
    OnButtonDown();
    Show(buttonDown);
}

void ButtonListener::Enter() {
    isRecting = 1;
    OnButtonEnter();
    Show(buttonEnter);
}

void ButtonListener::Click() {
    // Cleared before the hooks so that FrameStep does not also report an exit for a finished
    // click.
    isSelected = 0;
    ScaleBack();
    OnButtonClicked();
    RestoreColor();
    Show(buttonClicked);
}

// Every lift reaches this, wherever it happens; the wasSelected guard keeps buttons that were not
// pressed silent and sends OnButtonUp once per press.
void ButtonListener::ReleaseUp() {
    if (wasSelected != 1) return;
    OnButtonUp();
    wasSelected = 0;
    Show(buttonUp);
}

void ButtonListener::Select() {
    isSelected = 1;
    wasSelected = 1;
    PositionBackUp = glm::vec3(Centre(), 0);
    ScaleDown();
}

void ButtonListener::Deselect() {
    isSelected = 0;
    ScaleBack();
    OnButtonExit();
    if (heldColor.a != 0) RestoreColor();
    Show(buttonExit);
}

// An unset picture leaves the current one showing.
void ButtonListener::Show(const Texture& picture) {
    if (lf::UiRawImage* raw = rawImageComponent.Get(); raw && picture) raw->texture = picture;
}

void ButtonListener::RestoreColor() {
    if (lf::UiImage* image = imageComponent.Get()) image->color = normalColor;
}

// Real time: the pause panel's buttons move while the game stands still.
void ButtonListener::ScaleDown() {
    if (!scaleOnHold) return;
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    // Stops a shrink or return still under way, so that quick taps do not leave two tweens driving
    // one scale.
    tweens.Stop(object());
    tweens.ScaleTo(
        object(), ActualScale * kHeldScale,
        {.time = kScaleDownSeconds, .ease = lf::Ease::easeOutElastic, .ignoreTimeScale = true});
}

void ButtonListener::ScaleBack() {
    if (!scaleOnHold) return;
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    tweens.Stop(object());
    tweens.ScaleTo(
        object(), ActualScale,
        {.time = kScaleBackSeconds, .ease = lf::Ease::easeOutElastic, .ignoreTimeScale = true});
}

namespace {
// The constant exists for the call that initialises it, which registers the two shared fields with
// GameStatics.
[[maybe_unused]] const bool kButtonListenerListed =
    GameStatics::Register(SharedFields("ButtonListener")
                              .Add(SHARED(ButtonListener, globalHeldStatus))
                              .Add(SHARED(ButtonListener, isSomeoneSelected)));
}  // namespace
