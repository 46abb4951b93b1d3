/*
 * Works out the button's enabled state and label afresh each frame from the shared removal flag
 * and alert status, so a finished purchase shows here without a call to this button.
 */
#include "ui/widgets/RemoveAdsButton.h"

#include "monetisation/CashPackRequest.h"
#include "monetisation/JCBridge.h"
#include "platform/gui/UiText.h"
#include "presentation/MusicPlayingScript.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"

void RemoveAdsButton::OnUpdate() {
    const bool removed = JCBridge::isAdsRemovedVal != 0;
    // Also off while an alert is up.
    isEnabled = Monitor::alertStatus == AlertStatus::none && !removed;
    const char* text = removed ? "ADS REMOVED" : "REMOVE ADS";
    if (label && label->text != text) label->text = text;
}

void RemoveAdsButton::OnButtonClicked() {
    CashPackRequest::buyThisGemPack(product);
    if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
        sounds->playButtonSound();
}
