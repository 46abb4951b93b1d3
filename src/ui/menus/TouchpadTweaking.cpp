/*
 * Shows the stored sensitivity as text, falling back to kDefault when the store has none. Stepping
 * up or down only refreshes that text.
 */
#include "ui/menus/TouchpadTweaking.h"

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "ui/menus/TouchpadText.h"

float TouchpadTweaking::GetTouchpadValue() const {
    return engine().Get<lf::Settings>().GetFloat(TouchpadPreference, kDefault);
}

void TouchpadTweaking::SetTouchpadValue(float value) {
    engine().Get<lf::Settings>().SetFloat(TouchpadPreference, value);
}

void TouchpadTweaking::DisplayTouchpadValue() {
    if (lf::UiText* text = touchpadText.Get())
        text->text = TouchpadText::Format(GetTouchpadValue());
}

void TouchpadTweaking::StartStep() {
    DisplayTouchpadValue();
    // Writes back what was just read: a stored 3.5 stays 3.5, while a missing value becomes a
    // stored 1, which later readers then find.
    SetTouchpadValue(GetTouchpadValue());
    Log("Touchpad Final : " + TouchpadText::Format(GetTouchpadValue()));
}

void TouchpadTweaking::IncreaseTouchpadValue() {
    DisplayTouchpadValue();
}

void TouchpadTweaking::DecreaseTouchpadValue() {
    DisplayTouchpadValue();
}
