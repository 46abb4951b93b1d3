/*
 * Turns touches, or the pointer and axes, into a fire flag in Monitor and two clamped angles for
 * the gun. FrameStep does the work in order: adopt the current gun, let go of the trigger if ammo
 * is gone, note new presses while play is held, then read input if it is not. The angles are
 * gathered in `horizontalVar` and `verticalVar` and written to the gun whole, so anything that
 * turns the gun elsewhere must set them too. `awaitingNewPress_` links the states: it blocks a
 * finger that was already down when the trigger was released.
 */
#include "weapons/FireBullets.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/settings/Settings.h"
#include "state/AimSpeed.h"
#include "state/GameStatics.h"
#include "state/LevelState.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

using PS = Monitor::PlayerStatus;

void FireBullets::SetUp() {
    delegateObj = this;
    // Static, so its value outlives an instance and has to be cleared for the new one.
    isFired = 0;
    buttonEnabled = 1;
    isTouched = 0;
    rectTransform = Find<lf::LayoutRect>();
    shootBtn = Find<lf::UiRawImage>();
}

void FireBullets::StartStep() {
    // The desktop plays as a phone does: its left mouse button is a finger. Pointer mode
    // stays for builds that set it.
    // The player's sensitivity setting, read as the settings panel reads it.
    touchValue = AimSpeed::Read(engine().Get<lf::Settings>());
    ComputeRect();
    ShowImage(false);
}

void FireBullets::ComputeRect() {
    if (!rectTransform) return;
    glm::vec4 r = rectTransform->ScreenRect();
    ActualWidth = r.z;
    ActualHeight = r.w;
    glm::vec2 centre{r.x + r.z / 2, r.y + r.w / 2};
    // Corner and size, worked out through the centre: a screen rectangle of {100, 50, 80, 60} has
    // its centre at {140, 80} and comes back as {100, 50, 80, 60}.
    rect = {centre.x - ActualWidth / 2, centre.y - ActualHeight / 2, ActualWidth, ActualHeight};
}

void FireBullets::ShowImage(bool glow) {
    if (lf::UiRawImage* image = shootBtn.Get())
        image->texture = glow ? texture_rightGlow : texture_rightNormal;
}

bool FireBullets::ButtonShown() const {
    return shootBtn && shootBtn->enabled();
}

void FireBullets::SetButtonShown(bool shown) {
    if (lf::UiRawImage* image = shootBtn.Get()) image->SetEnabled(shown);
}

void FireBullets::ReleaseTrigger() {
    // Tested before the flags are cleared. FrameStep calls this on each frame without ammo, and
    // from the second call on the flags are already 0, so a new press noted in the meantime is not
    // blocked again.
    if (Monitor::shootFlag == 1 || isFired == 1 || isTouched == 1) awaitingNewPress_ = true;
    isFired = 0;
    isTouched = 0;
    Monitor::shootFlag = 0;
    Monitor::activeFlash = 0;
    ShowImage(false);
}

// Changes only the stored angles; the gun itself turns at the next ApplyAim.
void FireBullets::ResetAngle() {
    ShowImage(false);
    horizontalVar = 0;
    verticalVar = restVerticalAngle;
}

void FireBullets::EnableFireButton() {
    SetButtonShown(true);
    buttonEnabled = 1;
}

// Each axis is clamped only on the side it moves towards: with a maximum of 40, 38 + 5 stops at
// 40. A zero change leaves the angle untouched, even one outside the limits.
void FireBullets::TurnBy(float dx, float dy) {
    if (dx > 0) {
        horizontalVar += dx;
        if (!(horizontalVar < maxHorizotalAngle)) horizontalVar = maxHorizotalAngle;
    } else if (dx < 0) {
        horizontalVar += dx;
        if (!(horizontalVar > minHorizotalAngle)) horizontalVar = minHorizotalAngle;
    }
    if (dy > 0) {
        verticalVar += dy;
        if (!(verticalVar < maxVerticalAngle)) verticalVar = maxVerticalAngle;
    } else if (dy < 0) {
        verticalVar += dy;
        if (!(verticalVar > minVerticalAngle)) verticalVar = minVerticalAngle;
    }
}

void FireBullets::ApplyAim() {
    if (lf::Transform* gun = cameraRotation.Get()) {
        // Pitch and yaw are replaced outright; the roll is read back and kept.
        glm::vec3 e = gun->localEulerAngles();
        gun->SetLocalEulerAngles({verticalVar, horizontalVar, e.z});
    }
}

void FireBullets::FrameStep() {
    lf::Engine& engine = this->engine();
    if (Monitor::gun) {
        // Taken again each frame, so a change of gun is followed at once.
        cameraRotation = Monitor::gun;
        // Runs once each time the flag is put back to 0. The stored angles are reset with the gun,
        // or the next drag would jump back to the old aim.
        if (LevelState::resetGunPosFlag == 0) {
            Monitor::gun->SetLocalEulerAngles({restVerticalAngle, 0, 0});
            horizontalVar = 0;
            verticalVar = restVerticalAngle;
            LevelState::resetGunPosFlag = 1;
        }
    }
    PS status = Monitor::playerStatus;
    // While frozen no aiming or firing input is applied, but only `zeroAmmo` clears the fire flag
    // here.
    bool frozen = status == PS::deActived || status == PS::paused || status == PS::zeroAmmo;
    // A gun that ran dry lets go of its trigger: the finger that held it may be long gone
    // by the time bullets are bought, so firing starts again only with a new press.
    if (status == PS::zeroAmmo) ReleaseTrigger();
    // A finger that comes down on the button while play is held (the countdown after
    // buying bullets) is a new press: it fires as soon as play goes on.
    if (frozen && forMobile && ButtonShown()) {
        ComputeRect();
        // Began has to be caught now: once play goes on, the same finger reports as Stationary,
        // which fires only if the wait was lifted.
        for (const lf::Touch& touch : engine.Get<lf::Input>().touches())
            if (touch.phase == lf::TouchPhase::Began && lf::RectContains(rect, touch.position))
                awaitingNewPress_ = false;
    }
    if (!frozen) {
        const lf::Input& input = engine.Get<lf::Input>();
        if (forMobile) {
            if (input.touchCount() > 0 && ButtonShown()) {
                // Worked out afresh from this frame's touches; one finger inside the button is
                // enough to set it.
                isTouched = 0;
                // Equals 1 at 60 frames a second and 2 at 30. With `touchValue` at 9, a drag of 18
                // adds 2 to the angle at 60 frames a second; a larger `touchValue` turns the gun
                // more slowly.
                float perFrame = engine.time().frameTime() * 60;
                // Each finger is judged by its own position, so one can hold the button while
                // another aims.
                for (const lf::Touch& touch : input.touches()) {
                    ComputeRect();
                    bool inside = lf::RectContains(rect, touch.position);
                    if (inside) {
                        if (touch.phase == lf::TouchPhase::Began) awaitingNewPress_ = false;
                        switch (touch.phase) {
                            case lf::TouchPhase::Began:
                            case lf::TouchPhase::Stationary:
                                // Only a Stationary finger can be stopped here, as Began has just
                                // lifted the wait.
                                if (awaitingNewPress_) break;
                                isFired = 1;
                                Monitor::shootFlag = 1;
                                ShowImage(true);
                                break;
                            case lf::TouchPhase::Ended:
                            case lf::TouchPhase::Canceled:
                                isFired = 0;
                                ShowImage(false);
                                Monitor::shootFlag = 0;
                                Monitor::activeFlash = 0;
                                break;
                            // A finger shifting on the button neither changes the firing state nor
                            // turns the gun.
                            case lf::TouchPhase::Moved:
                                break;
                        }
                    } else if (touch.phase == lf::TouchPhase::Moved) {
                        TurnBy(touch.deltaPosition.x / touchValue * perFrame,
                               touch.deltaPosition.y / touchValue * perFrame);
                        ApplyAim();
                    } else if (touch.phase == lf::TouchPhase::Ended ||
                               touch.phase == lf::TouchPhase::Canceled) {
                        Monitor::activeFlash = 0;
                    }
                    if (inside) isTouched = 1;
                }
            }
            // No finger is on the button, so a finger that slid off stops the fire. It also ends
            // the wait, and coming back may fire again.
            if (isTouched != 1) {
                isFired = 0;
                ShowImage(false);
                Monitor::shootFlag = 0;
                awaitingNewPress_ = false;
            }
            if (axesInTouchMode) {
                float h = input.GetAxis("Horizontal"), v = input.GetAxis("Vertical");
                if (h != 0 || v != 0) {
                    // Added on top of any drag in the same frame and held to the same limits.
                    TurnBy(h, v);
                    ApplyAim();
                }
            }
        } else {
            TurnBy(input.GetAxis("Horizontal"), input.GetAxis("Vertical"));
            ApplyAim();
            ComputeRect();
            bool over = lf::RectContains(rect, input.mousePosition());
            // Pointer mode has no press to wait for, so leaving the button counts as letting go.
            if (!over) awaitingNewPress_ = false;
            Monitor::shootFlag = over && !awaitingNewPress_ ? 1 : 0;
        }
    }
    // 1 is a request, served even while play is frozen; 2 marks it done, so a button hidden later
    // is not shown again until EnableFireButton asks.
    if (buttonEnabled == 1) {
        SetButtonShown(true);
        buttonEnabled = 2;
    }
}

namespace {
// Lists the two static members with GameStatics during static initialisation.
[[maybe_unused]] const bool kFireBulletsListed =
    GameStatics::Register(SharedFields("FireBullets")
                              .Add(SHARED(FireBullets, isFired))
                              .Add(SHARED(FireBullets, delegateObj)));
}  // namespace
