#include "ui/menus/SettingsControl.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/settings/Settings.h"
#include "presentation/MusicPlayingScipt.h"
#include "state/Monitor.h"
#include "ui/menus/TouchpadTweaking.h"

void SettingsControl::OnUpdate() {
    // The panel's own buttons always answer; the ones that open it wait for dialogs.
    isEnabled = action != Action::open || Monitor::alertStatus == 0;
    ShowValue();
}

void SettingsControl::ShowValue() {
    if (!label) return;
    lf::Settings& settings = engine().Get<lf::Settings>();
    if (action == Action::toggle) {
        // A fresh install plays with sound on.
        label->text = settings.GetInt(key, 1) != 0 ? "ON" : "OFF";
    }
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
            int now = settings.GetInt(key, 1) != 0 ? 0 : 1;
            if (key == "option3")
                MusicPlayingScipt::SetMusicSwitch(engine(), now);
            else
                settings.SetInt(key, now);
            break;
        }
        case Action::step:
            if (TouchpadTweaking* t = touchpad.Get()) {
                if (delta > 0)
                    t->IncreaseTouchpadValue();
                else
                    t->DecreaseTouchpadValue();
            }
            break;
    }
    ShowValue();
}
