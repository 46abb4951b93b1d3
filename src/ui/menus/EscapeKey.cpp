#include "ui/menus/EscapeKey.h"

#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "ui/menus/ButtonResponder.h"
#include "ui/menus/QuitButton.h"
#include "ui/menus/SettingsControl.h"

namespace {
bool OnScreen(const lf::Component* c) {
    return c && c->object().activeInScene();
}
}  // namespace

void EscapeKey::FrameStep() {
    if (!engine().Get<lf::Input>().GetKeyDown("escape")) return;
    // An advert over the screen takes Esc itself (to close it), not the screen behind.
    if (const lf::AdvertService* ads = engine().Find<lf::AdvertService>(); ads && ads->Shown())
        return;
    if (OnScreen(settingsClose.Get())) {
        settingsClose->Click();
        return;
    }
    for (const auto& button : backButtons)
        if (OnScreen(button.Get()) && button->isEnabled) {
            button->respondToButtonClick();
            return;
        }
    if (OnScreen(quitButton.Get()) && quitButton->isEnabled) quitButton->Click();
}
