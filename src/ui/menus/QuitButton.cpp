#include "ui/menus/QuitButton.h"

#include "platform/core/Engine.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"

void QuitButton::OnUpdate() {
    // The menu's button waits while another dialog is up; the dialog's answers its own.
    isEnabled = confirmed ? Monitor::alertStatus == AlertStatus::Shown(AlertStatus::quitConfirm)
                          : Monitor::alertStatus == AlertStatus::none;
}

void QuitButton::Click() {
    if (confirmed) {
        Log("quit");
        engine().Quit();
    } else {
        Monitor::alertStatus = AlertStatus::quitConfirm;
    }
}
