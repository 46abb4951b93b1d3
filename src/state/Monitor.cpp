/*
 * Holds the fields the game's scripts share and the hub object that carries on from scene to
 * scene. The first hub to run SetUp stays alive across scene loads, later copies destroy
 * themselves, and StartStep puts the phase codes back to the menu. Each frame goes to the overlay,
 * which reads those shared codes and switches what is on screen; the door and dialog calls pass
 * straight to it as well.
 */
#include "state/Monitor.h"

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "platform/store/PurchaseService.h"
#include "state/GameStatics.h"
#include "state/HubCodes.h"
#include "state/StoredKeys.h"

// The flag is set before the event goes out, so handlers already see it, and the overlay tests it
// to avoid raising the same advert on each step.
void Monitor::showAd(int a) {
    isShowingAd = true;
    OnShowAd.Raise(a);
}

void Monitor::hideAd() {
    isShowingAd = false;
    OnHideAd.Raise();
}

namespace {

// A field left out of this list is neither reset nor dumped. isCreated is in it, so after ResetAll
// the next hub to run SetUp becomes the live one.
[[maybe_unused]] const bool kMonitorListed =
    GameStatics::Register(SharedFields("Monitor")
                              .Add(SHARED(Monitor, playerStatus))
                              .Add(SHARED(Monitor, reloadType))
                              .Add(SHARED(Monitor, OnShowAd))
                              .Add(SHARED(Monitor, OnHideAd))
                              .Add(SHARED(Monitor, isCreated))
                              .Add(SHARED(Monitor, alertStatus))
                              .Add(SHARED(Monitor, gameStatus))
                              .Add(SHARED(Monitor, responseHeading))
                              .Add(SHARED(Monitor, responseDescription))
                              .Add(SHARED(Monitor, enemiesLabel))
                              .Add(SHARED(Monitor, finalLabel))
                              .Add(SHARED(Monitor, prevTimeTaken))
                              .Add(SHARED(Monitor, timeTaken))
                              .Add(SHARED(Monitor, lapCount))
                              .Add(SHARED(Monitor, requiredKeys))
                              .Add(SHARED(Monitor, availableKeys))
                              .Add(SHARED(Monitor, score))
                              .Add(SHARED(Monitor, outOfAmmoScore))
                              .Add(SHARED(Monitor, deductOutOfAmmoScore))
                              .Add(SHARED(Monitor, backCam))
                              .Add(SHARED(Monitor, delegateObject))
                              .Add(SHARED(Monitor, inAppCashGiven))
                              .Add(SHARED(Monitor, inAppGemsPrice))
                              .Add(SHARED(Monitor, fireRate))
                              .Add(SHARED(Monitor, activeFlash))
                              .Add(SHARED(Monitor, damagePerShoot))
                              .Add(SHARED(Monitor, isBuyRutimeBulletPressed))
                              .Add(SHARED(Monitor, displayLowAmmoFlag))
                              .Add(SHARED(Monitor, bulletUSed))
                              .Add(SHARED(Monitor, shootFlag))
                              .Add(SHARED(Monitor, gameStatusFlag))
                              .Add(SHARED(Monitor, transformOfPlayer))
                              .Add(SHARED(Monitor, gun))
                              .Add(SHARED(Monitor, restartPrice))
                              .Add(SHARED(Monitor, str_restartPrice))
                              .Add(SHARED(Monitor, str_continuePrice))
                              .Add(SHARED(Monitor, isContinuePressed))
                              .Add(SHARED(Monitor, inappPurchaseLocation))
                              .Add(SHARED(Monitor, isShowingAd))
                              .Add(SHARED(Monitor, isGameInterfaceActive)));

}  // namespace

// The overlay only stores the reference here, so it does not touch a hub still under construction.
Monitor::Monitor() : overlay_(std::make_unique<HubOverlay>(*this)) {}

Monitor::~Monitor() = default;

void Monitor::SetUp() {
    // Runs before the isCreated test, so a copy about to leave goes through it too, and the first
    // call on a fresh install stores the first-run flag.
    overlay_->SetUpButtons();
    if (isCreated) {
        // The hub of an earlier scene is the live one; this copy leaves quietly.
        engine().Destroy(object());
        return;
    }
    delegateObject = this;
    engine().KeepAcrossSceneLoads(object());
    isCreated = true;
    engine().SetTargetFrameRate(60);
    FillCashPacks();
    availableKeys = engine().Get<lf::Settings>().GetInt(StoredKeys::remainingLives, 0);
}

// The store's catalogue is the one source of what each pack credits and costs: a pack the
// store does not sell credits nothing and shows no offer.
void Monitor::FillCashPacks() {
    const lf::StoreCatalogue& catalogue = engine().Get<lf::PurchaseService>().catalogue();
    inAppCashGiven.assign(kCashPackEntries, 0);
    inAppGemsPrice.assign(kCashPackEntries, 0);
    // The index is the pack number and entry 0 stays 0. The loop stops at the first number not
    // held, so packs must run from 1 without gaps: holding 1, 2 and 4 would leave entry 4 at 0.
    for (int n = 1; n < kCashPackEntries && catalogue.Holds(n); ++n) {
        inAppCashGiven[static_cast<std::size_t>(n)] = catalogue.At(n).cash;
        inAppGemsPrice[static_cast<std::size_t>(n)] = static_cast<float>(catalogue.At(n).price);
    }
}

// With gameStatusFlag cleared, the next running or paused code switches the panels again. The menu
// code hides all four panels on the overlay's next step.
void Monitor::StartStep() {
    restartPrice = restartPrices;
    lapCount = engine().Get<lf::Settings>().GetInt(StoredKeys::lapCount, 1);
    gameStatusFlag = false;
    isContinuePressed = false;
    alertStatus = AlertStatus::none;
    gameStatus = GameStatus::menu;
    playerStatus = PlayerStatus::actived;
}

void Monitor::FrameStep() {
    overlay_->Step();
}

void Monitor::OffAllAlerts() {
    overlay_->OffAllAlerts();
}
void Monitor::activateLoading() {
    overlay_->activateLoading();
}
void Monitor::OnOnlyLoadingImage() {
    overlay_->OnOnlyLoadingImage();
}
void Monitor::OnOnlySeasonComplete() {
    overlay_->OnOnlySeasonComplete();
}
void Monitor::OffOnlySeasonComplete() {
    overlay_->OffOnlySeasonComplete();
}
void Monitor::OffResponseAlert888() {
    overlay_->OffResponseAlert888();
}
void Monitor::openDoor() {
    overlay_->openDoor();
}
// Returns at once; the frames slide for half a second before afterClose is called.
void Monitor::closeDoor() {
    overlay_->closeDoor();
}
// Called when the right frame's closing slide ends.
void Monitor::afterClose() {}
