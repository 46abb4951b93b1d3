#include "ui/menus/TouchpadJS.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "ui/menus/TouchpadText.h"

float TouchpadJS::GetTouchpadValue() const {
    return engine().Get<lf::Settings>().GetFloat(TouchpadPreference, kDefault);
}

void TouchpadJS::SetTouchpadValue(float value) {
    value = std::clamp(value, kMinimum, kMaximum);
    engine().Get<lf::Settings>().SetFloat(TouchpadPreference, value);
    if (FireBullets* control = FireBullets::delegateObj.Get()) control->touchValue = value;
}

void TouchpadJS::DisplayTouchpadValue() {
    if (lf::UiText* text = touchpadText.Get())
        text->text = TouchpadText::Format(GetTouchpadValue());
}

void TouchpadJS::StartStep() {
    DisplayTouchpadValue();
    SetTouchpadValue(GetTouchpadValue());
    Log("Touchpad Final : " + TouchpadText::Format(GetTouchpadValue()));
}

// Stepped from the stored value, so the panel works in the menus too, where no firing
// control is live; in a level the two are the same number.
void TouchpadJS::IncreaseTouchpadValue() {
    SetTouchpadValue(GetTouchpadValue() + touchpadAddendValue);
    DisplayTouchpadValue();
}

void TouchpadJS::DecreaseTouchpadValue() {
    SetTouchpadValue(GetTouchpadValue() - touchpadAddendValue);
    DisplayTouchpadValue();
}
