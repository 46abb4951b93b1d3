/*
 * Shows values from Monitor's static fields as text. The start step records the text component and
 * the scale; each update then picks a value by `number` and passes it to Show, which writes it
 * only if it changed. Separately, the two scale methods run a pulse in two tweens, the first
 * starting the second when it completes.
 */
#include "ui/AkTextUpdater.h"

#include <cstddef>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/tween/Tweener.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {
// A pack beyond either list reads as 0 there instead of past the end, so a pack in neither gives 0
// cash at $ 0.00. The price is cut to two decimals: 4.5 becomes 4.50.
std::string PackOffer(std::size_t pack) {
    int cash = pack < Monitor::inAppCashGiven.size() ? Monitor::inAppCashGiven[pack] : 0;
    float price = pack < Monitor::inAppGemsPrice.size() ? Monitor::inAppGemsPrice[pack] : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(price));
    return std::to_string(cash) + " - " + " $ " + buffer;
}
}  // namespace

void AkTextUpdater::Start() {
    textComponent = GetComponent<lf::UiText>();
    ActualScale = transform().localScale();
    fadeFlag = -1;
    // Written once: Update has no case for 1000, so the text stays.
    if (number == 1000) Show("Select it");
    // Loads the stored balance into the shared score that case 6 shows from then on.
    if (number == 6)
        Monitor::score = engine().Get<lf::Settings>().GetInt(StoredKeys::availableBalance);
}

void AkTextUpdater::Show(const std::string& text) {
    if (lf::UiText* t = textComponent.Get(); t && t->text != text) t->text = text;
}

void AkTextUpdater::Update() {
    switch (number) {
        case 1:
            Show(Monitor::enemiesLabel);
            break;
        case 2:
            Show(std::to_string(Monitor::requiredKeys));
            break;
        case 3:
            Show("You Need " + std::to_string(Monitor::requiredKeys));
            break;
        case 4:
        case 5:
            Show(std::to_string(Monitor::availableKeys));
            break;
        case 6:
            Show(std::to_string(Monitor::score));
            break;
        case 7:
        case 8:
        case 9:
        case 10:
            // Numbers 7 to 10 become packs 1 to 4; index 0 of the lists is not reached from here.
            Show(PackOffer(static_cast<std::size_t>(number - 6)));
            break;
        case 101:
            Show(Monitor::responseHeading);
            break;
        case 102:
            Show(Monitor::responseDescription);
            break;
        case 104:
            Show(Monitor::str_restartPrice);
            break;
        case 105:
            Show(Monitor::str_continuePrice);
            break;
        case 106:
            Show("Need " + Monitor::str_restartPrice + "         to restart.");
            break;
        default:
            break;
    }
}

// Both steps aim at multiples of the scale recorded in Start, so repeated pulses do not drift:
// from 2, a `scl` of 1.5 goes to 3 and back to 2.
void AkTextUpdater::scaleEffect(float scl) {
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    tweens.ScaleTo(
        gameObject(), ActualScale * scl,
        {.time = 0.1f, .ease = lf::Ease::easeInSine, .onComplete = [this] { scaleActual(); }});
}

void AkTextUpdater::scaleActual() {
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    // A call made while the growing tween still runs must end it first, or both would write the
    // scale.
    tweens.Stop(gameObject());
    tweens.ScaleTo(gameObject(), ActualScale, {.time = 0.1f, .ease = lf::Ease::easeOutBack});
}
