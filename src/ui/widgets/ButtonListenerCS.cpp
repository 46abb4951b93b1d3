/*
 * Runs the press logic once per frame from either the touches or the mouse, never both. FrameStep
 * measures the rectangle, lets TouchPath or PointerPath set isRecting, clears it again if the
 * button has drifted, and only then compares it with isSelected to begin or end the hold. Lifts
 * and clicks are settled inside the two paths, ahead of that comparison. The scale factor and the
 * timings come from ButtonListener.
 */
#include "ui/widgets/ButtonListenerCS.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweener.h"
#include "state/GameStatics.h"
#include "ui/widgets/ButtonListener.h"

void ButtonListenerCS::SetUp() {
    // The component refs are still empty here, since StartStep looks them up; a subclass should
    // not rely on them in OnAwake.
    OnAwake();
}

void ButtonListenerCS::StartStep() {
    imageComponent = Find<lf::UiRawImage>();
    rectTransform = Find<lf::LayoutRect>();
    isEnabled = true;
    // The starting picture takes over click, lift and exit whenever there is one; no flag has to
    // ask for it.
    if (lf::UiRawImage* raw = imageComponent.Get(); raw && raw->texture)
        buttonClicked = buttonUp = buttonExit = raw->texture;
    if (heldTexture) buttonEnter = buttonDown = buttonHold = heldTexture;
    heldStatus = globalHeldStatus = isSelected = isSomeoneSelected = mouseStatus = 0;
    ActualScale = transform().localScale();
    // Needs rectTransform and ActualScale, so it follows both.
    Measure();
    ActualX = area_.centre.x;
    ActualY = area_.centre.y;
    OnStart();
}

void ButtonListenerCS::Measure() {
    // Without a rect the area keeps its last value, which starts with zero size.
    if (lf::LayoutRect* rect = rectTransform.Get()) area_ = ButtonHitArea::Of(*rect, ActualScale);
    ActualWidth = area_.size.x;
    ActualHeight = area_.size.y;
}

bool ButtonListenerCS::Takes(glm::vec2 point) const {
    return area_.Takes(object(), point);
}

void ButtonListenerCS::FrameStep() {
    OnUpdate();
    if (!isEnabled) return;
    Measure();
    glm::vec2 p{0};
    isRecting = 0;
    if (!engine().Get<lf::Input>().touches().empty())
        TouchPath(p);
    else
        PointerPath(p);

    // Comes after the input paths so that it overrides them. It tests wasSelected rather than
    // isSelected, so a dropped press stays dropped while the button remains away from where it was
    // picked up. A move of 1.5 pixels passes the limit of 2; a move of 3 ends the hold.
    if (wasSelected == 1 && glm::distance(glm::vec2(PositionBackUp), area_.centre) > kDriftLimit)
        isRecting = 0;
    if (isRecting == 1 && isSelected == 0) {
        isSelected = 1;
        wasSelected = 1;
        // Remembers where the button stood when picked up, as the reference for the drift test.
        PositionBackUp = glm::vec3(area_.centre, 0);
        ScaleTo(ActualScale * ButtonListener::kHeldScale, ButtonListener::kScaleDownSeconds);
    }
    // Reached by sliding off, drifting or a canceled touch; a click has already cleared isSelected
    // and so gives no OnButtonExit.
    if (isRecting != 1 && isSelected == 1) {
        isSelected = 0;
        ScaleTo(ActualScale, ButtonListener::kScaleBackSeconds);
        OnButtonExit();
        Show(buttonExit);
    }
    if (isSelected == 1) {
        OnButtonHold();
        Show(buttonHold);
    }
}

void ButtonListenerCS::TouchPath(glm::vec2& p) {
    for (const lf::Touch& touch : engine().Get<lf::Input>().touches()) {
        p = touch.position;
        bool inside = Takes(p);
        switch (touch.phase) {
            case lf::TouchPhase::Began:
                if (inside) Press();
                break;
            case lf::TouchPhase::Stationary:
                // A resting finger has to renew isRecting each frame, or the hold would end.
                if (inside && isSomeoneSelected == 1) isRecting = 1;
                break;
            case lf::TouchPhase::Moved:
                if (inside && isSomeoneSelected == 1) Enter();
                break;
            case lf::TouchPhase::Ended:
            case lf::TouchPhase::Canceled:
                // Called for lifts outside as well, so a press that slid off still gets its
                // OnButtonUp.
                ReleaseUp();
                if (touch.phase == lf::TouchPhase::Ended && inside && isSelected == 1) Click();
                break;
        }
    }
}

void ButtonListenerCS::PointerPath(glm::vec2& p) {
    lf::Input& input = engine().Get<lf::Input>();
    if (!input.GetMouseButton(0) && !input.GetMouseButtonUp(0)) isSomeoneSelected = 0;
    p = input.mousePosition();
    // Carries the hold over from the last frame; the inside test further down takes it away if the
    // mouse has left.
    if (isSelected == 1) isRecting = 1;
    if (input.GetMouseButtonDown(0)) {
        mouseStatus = 1;
        if (Takes(p)) Press();
    }
    if (input.GetMouseButtonUp(0)) {
        mouseStatus = 0;
        ReleaseUp();
        if (Takes(p) && isSelected == 1) {
            // Click clears isSelected, so a leftover isRecting would make FrameStep select the
            // button again at once.
            isRecting = 0;
            Click();
        }
        isSomeoneSelected = 0;
    }
    if (mouseStatus == 1 && isSomeoneSelected == 1) {
        bool inside = Takes(p);
        // The isRecting test limits OnButtonEnter to the frame the mouse comes in, unlike the
        // touch path, which repeats it while the finger moves.
        if (inside && isRecting == 0) Enter();
        if (!inside) isRecting = 0;
    }
}

void ButtonListenerCS::Press() {
    isRecting = 1;
    isSomeoneSelected = 1;
    OnButtonDown();
    Show(buttonDown);
}

void ButtonListenerCS::Enter() {
    isRecting = 1;
    OnButtonEnter();
    Show(buttonEnter);
}

void ButtonListenerCS::Click() {
    isSelected = 0;
    ScaleTo(ActualScale, ButtonListener::kScaleBackSeconds);
    OnButtonClicked();
    Show(buttonClicked);
}

void ButtonListenerCS::ReleaseUp() {
    // Buttons that were not selected ignore the lift, and clearing the flag below makes it count
    // once per press.
    if (wasSelected != 1) return;
    OnButtonUp();
    wasSelected = 0;
    Show(buttonUp);
}

void ButtonListenerCS::Show(const Texture& picture) {
    if (lf::UiRawImage* raw = imageComponent.Get(); raw && picture) raw->texture = picture;
}

// Replaces any running tween on the object and ignores the time scale, so the button still moves
// while game time is stopped. With scaleOnHold off, the scale is left alone.
void ButtonListenerCS::ScaleTo(glm::vec3 scale, float seconds) {
    if (!scaleOnHold) return;
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    tweens.Stop(object());
    tweens.ScaleTo(object(), scale,
                   {.time = seconds, .ease = lf::Ease::easeOutElastic, .ignoreTimeScale = true});
}

namespace {
// These statics are separate from ButtonListener's, so a press cannot slide between buttons of the
// two classes.
[[maybe_unused]] const bool kButtonListenerCSListed =
    GameStatics::Register(SharedFields("ButtonListenerCS")
                              .Add(SHARED(ButtonListenerCS, globalHeldStatus))
                              .Add(SHARED(ButtonListenerCS, isSomeoneSelected)));
}  // namespace
