#include "ui/menus/TouchpadJS.h"

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "ui/menus/TouchpadText.h"

float TouchpadJS::GetTouchpadValue() const {
    return AimSpeed::Read(engine().Get<lf::Settings>());
}

void TouchpadJS::SetTouchpadValue(float value) {
    value = AimSpeed::Write(engine().Get<lf::Settings>(), value);
    if (FireBullets* control = FireBullets::delegateObj.Get()) control->touchValue = value;
}

void TouchpadJS::DisplayTouchpadValue() {
    if (lf::UiText* text = touchpadText.Get())
        text->text = TouchpadText::Format(GetTouchpadValue());
}

void TouchpadJS::StartStep() {
    DisplayTouchpadValue();
    if (FireBullets* control = FireBullets::delegateObj.Get())
        control->touchValue = GetTouchpadValue();
    Log("Touchpad Final : " + TouchpadText::Format(GetTouchpadValue()));
}

// A panel opened again shows the value as it is now.
void TouchpadJS::OnEnabled() {
    DisplayTouchpadValue();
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
