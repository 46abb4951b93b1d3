#include "ui/widgets/RemoveAdsButton.h"

#include "monetisation/CashPackRequest.h"
#include "monetisation/JCBridge.h"
#include "platform/gui/UiText.h"
#include "presentation/MusicPlayingScript.h"
#include "state/Monitor.h"

void RemoveAdsButton::OnUpdate() {
    const bool removed = JCBridge::isAdsRemovedVal != 0;
    isEnabled = Monitor::alertStatus == 0 && !removed;
    const char* text = removed ? "ADS REMOVED" : "REMOVE ADS";
    if (label && label->text != text) label->text = text;
}

void RemoveAdsButton::OnButtonClicked() {
    CashPackRequest::buyThisGemPack(product);
    if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
        sounds->playButtonSound();
}
