/*
 * Runs the settings panel's buttons, `action` choosing what a click does. A toggle keeps no state
 * of its own: SwitchedOn reads the store each time, and ShowValue redraws caption and faces from
 * it on every update, so a change made elsewhere shows as well.
 */
#include "ui/menus/SettingsControl.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/settings/Settings.h"
#include "presentation/MusicPlayingScipt.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "ui/menus/TouchpadJS.h"

void SettingsControl::OnUpdate() {
    // The panel's own buttons always answer; the ones that open it wait for dialogs.
    isEnabled = action != Action::open || Monitor::alertStatus == AlertStatus::none;
    ShowValue();
}

bool SettingsControl::SwitchedOn() const {
    int stored = engine().Get<lf::Settings>().GetInt(key, absentValue);
    // The two readings differ for a number that is neither value: with on 1 and off 0, a stored 5
    // reads as off under onAtOnValue and as on under offAtOffValue.
    return reading == Reading::onAtOnValue ? stored == onValue : stored != offValue;
}

void SettingsControl::ShowValue() {
    if (action != Action::toggle) return;
    const bool on = SwitchedOn();
    if (lf::UiText* text = label.Get()) text->text = on ? "ON" : "OFF";
    const Texture& face = on ? onFace : offFace;
    const Texture& held = on ? onHeldFace : offHeldFace;
    // A switch without faces shows its state by the caption alone.
    if (!face) return;
    buttonClicked = buttonUp = buttonExit = face;
    if (held) buttonEnter = buttonDown = buttonHold = held;
    // The picture is replaced directly only while isSelected is 0, leaving a selected button's
    // current face alone.
    if (lf::UiRawImage* raw = rawImageComponent.Get(); raw && isSelected == 0) raw->texture = face;
}

void SettingsControl::Click() {
    lf::Settings& settings = engine().Get<lf::Settings>();
    switch (action) {
        case Action::open:
            if (panel) panel->SetActiveFlag(true);
            break;
        case Action::close:
            if (panel) panel->SetActiveFlag(false);
            break;
        case Action::toggle: {
            int now = SwitchedOn() ? offValue : onValue;
            // The music option goes through SetMusicSwitch, which also gets the engine, instead of
            // being written to the store here.
            if (key == "option3")
                MusicPlayingScipt::SetMusicSwitch(engine(), now);
            else
                settings.SetInt(key, now);
            break;
        }
        case Action::step:
            if (TouchpadJS* t = touchpad.Get()) {
                if (delta > 0)
                    t->IncreaseTouchpadValue();
                else
                    t->DecreaseTouchpadValue();
            }
            break;
    }
    ShowValue();
}
