#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/gui/UiText.h"
#include "weapons/FireBullets.h"

// The aiming sensitivity setting: shows the stored drag divisor, applies it to the live
// firing control and steps it by 0.5 for a settings panel's two buttons (a larger value
// aims slower). The value stays between kMinimum and kMaximum: at 0 a drag would divide
// by zero and below it the aim would run against the finger.
class TouchpadJS : public lf::Behaviour {
public:
    lf::Ref<FireBullets> touchpad;
    float touchpadAddendValue = 0.5f;
    lf::Ref<lf::UiText> touchpadText;
    std::string TouchpadPreference = "TouchpadValue";

    static constexpr float kDefault = 3;
    static constexpr float kMinimum = 0.5f;
    static constexpr float kMaximum = 20;

    float GetTouchpadValue() const;
    void SetTouchpadValue(float value);
    void DisplayTouchpadValue();
    void IncreaseTouchpadValue();
    void DecreaseTouchpadValue();

protected:
    void StartStep() override;
};
