#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"
#include "platform/render/Image.h"
#include "ui/widgets/ButtonHitArea.h"

// The plainer touch button: the same hooks and shrink as ButtonListener, without tints,
// and a press is dropped when the button itself moves away under the finger (a list
// being scrolled). Fingers drive it when there are any, the mouse otherwise.
class ButtonListenerCS : public lf::Behaviour {
public:
    using Texture = std::shared_ptr<const lf::Image>;

    bool scaleOnHold = true;
    Texture heldTexture;
    Texture buttonEnter, buttonDown, buttonHold, buttonClicked, buttonUp, buttonExit;
    bool isEnabled = true;
    float ConstantPercentage = 5.5f;
    float ActualHeight = 0, ActualWidth = 0;
    float ActualX = 0, ActualY = 0;
    glm::vec3 PositionBackUp{0};
    glm::vec3 ActualScale{1};
    lf::Ref<lf::LayoutRect> rectTransform;
    lf::Ref<lf::UiRawImage> imageComponent;
    int heldStatus = 0;
    static inline int globalHeldStatus = 0;
    int isRecting = 0;
    int isSelected = 0;
    int wasSelected = 0;
    int mouseStatus = 0;
    static inline int isSomeoneSelected = 0;

    // Pixels the button may move while held before the press is dropped.
    static constexpr float kDriftLimit = 2.0f;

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
    void TouchPath(glm::vec2& p);
    void PointerPath(glm::vec2& p);
    void Press();
    void Enter();
    void Click();
    void ReleaseUp();
    void Show(const Texture& picture);
    void ScaleTo(glm::vec3 scale, float seconds);
    void Measure();

    ButtonHitArea area_;
};
