#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"
#include "platform/render/Image.h"

// The on-screen fire button: a finger held on it holds the fire flag; a finger dragged
// anywhere else turns the gun model within its angle limits. In pointer mode the pointer
// over the button holds the flag and the "Horizontal" and "Vertical" axes turn the gun.
class FireBullets : public lf::Behaviour {
public:
    std::shared_ptr<const lf::Image> texture_rightNormal;
    std::shared_ptr<const lf::Image> texture_rightGlow;
    lf::Ref<lf::Transform> cameraRotation;
    float minHorizotalAngle = -40, maxHorizotalAngle = 40;
    float minVerticalAngle = -12, maxVerticalAngle = 10;
    // The pitch the gun starts each level at, and goes back to on ResetAngle.
    float restVerticalAngle = 0;
    float touchValue = 9;
    float horizontalVar = 0;
    float verticalVar = 0;
    glm::vec4 rect{0};
    int isTouched = 0;
    bool forMobile = true;
    int buttonEnabled = 1;
    lf::Ref<lf::LayoutRect> rectTransform;
    float ActualHeight = 0, ActualWidth = 0;
    lf::Ref<lf::UiRawImage> shootBtn;
    // Keyboard axes also aim in touch mode, so a desktop player may use either hand.
    bool axesInTouchMode = true;

    static inline int isFired = 0;
    static inline lf::Ref<FireBullets> delegateObj;

    void ResetAngle();
    void EnableFireButton();
    // Brings `rect` (the fire button's screen rectangle) up to date.
    void ComputeRect();

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;

private:
    void ShowImage(bool glow);
    void TurnBy(float dx, float dy);
    void ApplyAim();
    void ReleaseTrigger();
    bool ButtonShown() const;
    void SetButtonShown(bool shown);

    // Set when the trigger was let go for the player: a finger still on the button does
    // not fire until it is lifted and pressed again.
    bool awaitingNewPress_ = false;
};
