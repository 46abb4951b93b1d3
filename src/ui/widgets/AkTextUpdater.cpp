/*
 * Keeps a text component in step with values in Monitor, chosen by number. FrameStep first asks
 * KeptText for a string it can compare in place; for other numbers TextFor builds a fresh one, and
 * the component is written only when the two differ. StartStep finds the component and records the
 * rest scale that scaleEffect and scaleActual use for their grow and return tweens.
 */
#include "ui/widgets/AkTextUpdater.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/settings/Settings.h"
#include "platform/tween/Tweener.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {

// Joins two lists that share an index; an index past the end of either gives an empty text.
std::string PackOffer(std::size_t pack) {
    const auto& cash = Monitor::inAppCashGiven;
    const auto& price = Monitor::inAppGemsPrice;
    if (pack >= cash.size() || pack >= price.size()) return "";
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(price[pack]));
    return std::to_string(cash[pack]) + " - " + " $ " + shown;
}

}  // namespace

const std::string* AkTextUpdater::KeptText(int number) {
    switch (number) {
        case 1:
            return &Monitor::enemiesLabel;
        case 101:
            return &Monitor::responseHeading;
        case 102:
            return &Monitor::responseDescription;
        case 104:
            return &Monitor::str_restartPrice;
        case 105:
            return &Monitor::str_continuePrice;
        default:
            return nullptr;
    }
}

std::string AkTextUpdater::TextFor(int number) {
    if (const std::string* kept = KeptText(number)) return *kept;
    switch (number) {
        case 1:
            return Monitor::enemiesLabel;
        case 2:
            return std::to_string(Monitor::requiredKeys);
        case 3:
            return "You Need " + std::to_string(Monitor::requiredKeys);
        case 4:
        case 5:
            return std::to_string(Monitor::availableKeys);
        case 6:
            return std::to_string(Monitor::score);
        case 7:
        case 8:
        case 9:
        case 10:
            // Numbers 7 to 10 become pack indexes 1 to 4.
            return PackOffer(static_cast<std::size_t>(number - 6));
        case 101:
            return Monitor::responseHeading;
        case 102:
            return Monitor::responseDescription;
        case 104:
            return Monitor::str_restartPrice;
        case 105:
            return Monitor::str_continuePrice;
        case 106:
            return "Need " + Monitor::str_restartPrice + "         to restart.";
        default:
            return "";
    }
}

void AkTextUpdater::StartStep() {
    textComponent = Find<lf::UiText>();
    ActualScale = transform().localScale();
    fadeFlag = -1;
    // Written once here; FrameStep skips number 1000, so it does not overwrite a later change.
    if (number == 1000 && textComponent) textComponent->text = "Select it";
    // Puts the stored amount into the shared score, which TextFor reads for number 6.
    if (number == 6)
        Monitor::score = engine().Get<lf::Settings>().GetInt(StoredKeys::availableBalance);
}

void AkTextUpdater::FrameStep() {
    lf::UiText* text = textComponent.Get();
    if (!text || number == 1000) return;
    // Texts the hub keeps as they are shown are compared in place: no copy every frame.
    if (const std::string* kept = KeptText(number)) {
        if (text->text != *kept) text->text = *kept;
        return;
    }
    std::string now = TextFor(number);
    if (text->text != now) text->text = std::move(now);
}

// The target comes from the rest scale, so pulses in quick succession do not build up: with scl
// 1.2 the text grows to 1.2 times rest in 0.1 seconds, then scaleActual brings it back. The
// callback holds this, so the component must still exist when the tween ends.
void AkTextUpdater::scaleEffect(float scl) {
    lf::TweenOptions grow;
    grow.time = 0.1f;
    grow.ease = lf::Ease::easeInSine;
    grow.onComplete = [this] { scaleActual(); };
    engine().Get<lf::Tweener>().ScaleTo(object(), ActualScale * scl, std::move(grow));
}

void AkTextUpdater::scaleActual() {
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    // The old tween is stopped first so that two do not drive the same scale.
    tweens.Stop(object());
    lf::TweenOptions back;
    back.time = 0.1f;
    back.ease = lf::Ease::easeOutBack;
    tweens.ScaleTo(object(), ActualScale, std::move(back));
}
