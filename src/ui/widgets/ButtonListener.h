#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/render/Image.h"
#include "ui/widgets/ButtonHitArea.h"

// The touch button every menu button derives from. It watches the fingers and the mouse
// every frame, hit-tests them against its own rectangle, shrinks while held, swaps its
// pictures and tint, and calls the hooks below for the subclass. A tap inside gives
// OnButtonDown, OnButtonHold every frame while held, then OnButtonUp and OnButtonClicked
// when the finger lifts inside; a press that slides off gives OnButtonExit at once and
// OnButtonUp (without a click) when it lifts.
class ButtonListener : public lf::Behaviour {
public:
    using Texture = std::shared_ptr<const lf::Image>;

    bool scaleOnHold = true;
    Texture heldTexture;
    glm::vec4 heldColor{0};
    glm::vec4 normalColor{1};
    lf::Ref<lf::UiImage> imageComponent;
    lf::Ref<lf::UiRawImage> rawImageComponent;
    bool isEnabled = true;
    Texture buttonEnter, buttonDown, buttonHold, buttonClicked, buttonUp, buttonExit;
    float ConstantPercentage = 5.5f;
    float ActualHeight = 0, ActualWidth = 0;
    float ActualX = 0, ActualY = 0;
    glm::vec3 PositionBackUp{0};
    glm::vec3 ActualScale{1};
    lf::Ref<lf::LayoutRect> rectTransform;
    int heldStatus = 0;
    static inline int globalHeldStatus = 0;
    int isRecting = 0;
    int isSelected = 0;
    int wasSelected = 0;
    int mouseStatus = 0;
    static inline int isSomeoneSelected = 0;
    bool backToNormalTexture = false;

    static constexpr float kHeldScale = 0.8f;
    static constexpr float kScaleDownSeconds = 0.7f;
    static constexpr float kScaleBackSeconds = 0.5f;

    // A press from the keyboard (Esc): whatever a tap on the button does.
    void PressByKey() { Click(); }

    // Where the button takes presses now, and whether a press at its centre would reach
    // it (nothing drawn over it there catches the press first).
    const ButtonHitArea& hitArea() const { return area_; }
    bool TakesPressAtCentre() const { return Takes(area_.centre); }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnButtonEnter() {}
    virtual void OnButtonDown() {}
    virtual void OnButtonHold() {}
    virtual void OnButtonClicked() {}
    virtual void OnButtonUp() {}
    virtual void OnButtonExit() {}

    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;

private:
    bool Takes(glm::vec2 point) const;
    void TouchPath(glm::vec2& p, bool& pointerMirrored);
    void Press();
    void Enter();
    void Click();
    void ReleaseUp();
    void Select();
    void Deselect();
    void Show(const Texture& picture);
    void ScaleDown();
    void ScaleBack();
    void RestoreColor();
    glm::vec2 Centre() const;

    ButtonHitArea area_;
};
