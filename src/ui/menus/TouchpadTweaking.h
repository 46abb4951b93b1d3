#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/gui/UiText.h"

// A display of the stored aiming sensitivity (1 when nothing is stored) that changes
// nothing but the store's missing value.
class TouchpadTweaking : public lf::Behaviour {
public:
    float touchpadAddendValue = 0.5f;
    lf::Ref<lf::UiText> touchpadText;
    static constexpr std::string_view TouchpadPreference = "TouchpadValue";
    static constexpr float kDefault = 1;

    float GetTouchpadValue() const;
    void SetTouchpadValue(float value);
    void DisplayTouchpadValue();
    void IncreaseTouchpadValue();
    void DecreaseTouchpadValue();

protected:
    void StartStep() override;
};
