#include "ui/menus/NewButtonResponder.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiRawImage.h"
#include "platform/settings/Settings.h"
#include "presentation/MusicPlayingScript.h"
#include "shop/GunSelection.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

bool NewButtonResponder::RespondsDuringAlert(int number) {
    switch (number) {
        case 11:
        case 12:
        case 13:
        case 18:
        case 20:
        case 22:
        case 24:
        case 98:
        case 99:
        case 100:
            return true;
        default:
            return false;
    }
}

void NewButtonResponder::OnUpdate() {
    isEnabled = Monitor::alertStatus == 0 || RespondsDuringAlert(buttonNumber);
    // The reload button is there only while the gun shows it: hidden, it takes no press
    // (and makes no sound).
    if (buttonNumber == 8) isEnabled = isEnabled && ReloadButtonShown();
}

bool NewButtonResponder::ReloadButtonShown() {
    Monitor* hub = Monitor::delegateObject.Get();
    lf::UiRawImage* reload = hub ? hub->rawImg_ReloadButton.Get() : nullptr;
    return reload && reload->enabled();
}

void NewButtonResponder::OnButtonClicked() {
    GunSelection* shop = GunSelection::delegateObj.Get();
    lf::Settings& store = engine().Get<lf::Settings>();
    const int n = buttonNumber;
    switch (n) {
        case 0:
            engine().LoadScene("AreaScene");
            MusicPlayingScript::playLowAmmoalertSound = 0;
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            if (shop) shop->ShowGunInfo(n);
            break;
        case 8:
            if (ReloadButtonShown()) Monitor::reloadType = Monitor::ReloadType::reloadWithButton;
            break;
        case 9:
            if (shop) shop->BuyBullets();
            break;
        case 10:
            if (shop) shop->BuyGun(1);
            break;
        case 11:
        case 13:
        case 24:
            if (shop) shop->DisableAlerts(0);
            break;
        case 12:
        case 22:
            if (shop) shop->BuyGun(2);
            break;
        case 14:
            Monitor::gameStatus = 0;
            Monitor::score = 0;
            engine().LoadScene("GunSelection");
            store.SetInt(StoredKeys::selectedLevel, store.GetInt(StoredKeys::selectedLevel) + 1);
            break;
        case 15:
            engine().LoadScene("FirstScene");
            engine().log().Write("fs");
            MusicPlayingScript::playLowAmmoalertSound = 0;
            Monitor::showAd(0);
            break;
        case 18:
            if (shop) shop->BuyGun(3);
            break;
        case 20:
            if (shop) shop->DisableAlerts(1);
            break;
        case 98:
            if (shop) shop->DisableAlerts(2);
            break;
        case 99:
            engine().LoadScene("Shop");
            break;
        default:
            break;
    }
    if (n < 1 || n > 7)
        if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
            sounds->playButtonSound();
}
