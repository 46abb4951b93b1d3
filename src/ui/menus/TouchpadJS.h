#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/gui/UiText.h"
#include "state/AimSpeed.h"
#include "weapons/FireBullets.h"

// The aiming sensitivity setting: shows the stored drag divisor, applies it to the live
// firing control and steps it by 0.5 for a settings panel's two buttons (a larger value
// aims slower). It is the setting's only writer, and it writes only when a button is
// pressed: showing the panel leaves the store as it was.
class TouchpadJS : public lf::Behaviour {
public:
    lf::Ref<FireBullets> touchpad;
    float touchpadAddendValue = 0.5f;
    lf::Ref<lf::UiText> touchpadText;
    std::string TouchpadPreference = "TouchpadValue";

    static constexpr float kDefault = AimSpeed::kDefault;
    static constexpr float kMinimum = AimSpeed::kMinimum;
    static constexpr float kMaximum = AimSpeed::kMaximum;

    float GetTouchpadValue() const;
    void SetTouchpadValue(float value);
    void DisplayTouchpadValue();
    void IncreaseTouchpadValue();
    void DecreaseTouchpadValue();

protected:
    void StartStep() override;
    void OnEnabled() override;
};
