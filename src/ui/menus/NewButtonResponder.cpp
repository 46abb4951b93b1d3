/*
 * Maps a button's number to an action through one table and runs it on a click. OnUpdate decides
 * beforehand whether the button may be pressed, from the alert status and, for reload, from the
 * hub's image. Actions get a Click built afresh for each press, whose shop pointer may be null, so
 * those that use the shop check it first. The sound comes after the action, except for gun tiles.
 */
#include "ui/menus/NewButtonResponder.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiRawImage.h"
#include "platform/settings/Settings.h"
#include "presentation/MusicPlayingScript.h"
#include "shop/GunSelection.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "ui/menus/ButtonNumbers.h"

// What a click reaches: the engine and the gun shop, when there is one.
struct NewButtonResponder::Click {
    lf::Engine& engine;
    // Null when no GunSelection is live; the shop actions then do nothing.
    GunSelection* shop;
};

namespace {

using Click = NewButtonResponder::Click;

void LevelMap(Click& c) {
    c.engine.LoadScene("AreaScene");
    MusicPlayingScript::playLowAmmoalertSound = 0;
}

// The number is a template argument because a table row holds a plain function taking only the
// Click: row 3 runs GunTile<3>, which calls ShowGunInfo(3).
template <int Gun>
void GunTile(Click& c) {
    if (c.shop) c.shop->ShowGunInfo(Gun);
}

// Only leaves a request in Monitor::reloadType; the reload itself is not done here. The image is
// checked again because isEnabled dates from the last OnUpdate.
void Reload(Click&) {
    Monitor* hub = Monitor::delegateObject.Get();
    lf::UiRawImage* reload = hub ? hub->rawImg_ReloadButton.Get() : nullptr;
    if (reload && reload->enabled()) Monitor::reloadType = Monitor::ReloadType::reloadWithButton;
}

void BuyBullets(Click& c) {
    if (c.shop) c.shop->BuyBullets();
}

// BuyGun's argument tells the steps of a purchase apart: 1 from the buy button, 2 from either
// confirm button and 3 from declining the unlock offer.
void BuyGun(Click& c) {
    if (c.shop) c.shop->BuyGun(1);
}

void ConfirmBuyGun(Click& c) {
    if (c.shop) c.shop->BuyGun(2);
}

void DeclineUnlockOffer(Click& c) {
    if (c.shop) c.shop->BuyGun(3);
}

// Closes the pop-up and brings the selection back.
void ClosePopUp(Click& c) {
    if (c.shop) c.shop->DisableAlerts(0);
}

void Rescue(Click& c) {
    if (c.shop) c.shop->DisableAlerts(1);
}

void CloseOnly(Click& c) {
    if (c.shop) c.shop->DisableAlerts(2);
}

void NextLevel(Click& c) {
    lf::Settings& store = c.engine.Get<lf::Settings>();
    Monitor::gameStatus = GameStatus::menu;
    Monitor::score = 0;
    c.engine.LoadScene("GunSelection");
    // Each click raises the stored level by one, 4 becoming 5, so running this action twice would
    // skip a level.
    store.SetInt(StoredKeys::selectedLevel, store.GetInt(StoredKeys::selectedLevel) + 1);
}

void MainMenu(Click& c) {
    c.engine.LoadScene("FirstScene");
    c.engine.log().Write("fs");
    MusicPlayingScript::playLowAmmoalertSound = 0;
    Monitor::showAd(AdOccasion::mainMenu);
}

void CashShop(Click& c) {
    c.engine.LoadScene("Shop");
}

// Several numbers may share an action, as the three closePopUp rows do. A new number needs a row
// here, and also has to pass ShopButton::AnswersPopUps if it must work while an alert is up.
constexpr ButtonAction<Click> kActions[] = {
    {ShopButton::levelMap, LevelMap},
    {1, GunTile<1>},
    {2, GunTile<2>},
    {3, GunTile<3>},
    {4, GunTile<4>},
    {5, GunTile<5>},
    {6, GunTile<6>},
    {7, GunTile<7>},
    {ShopButton::reload, Reload},
    {ShopButton::buyBullets, BuyBullets},
    {ShopButton::buyGun, BuyGun},
    {ShopButton::closePopUp, ClosePopUp},
    {ShopButton::confirmBuyGun, ConfirmBuyGun},
    {ShopButton::closePopUp13, ClosePopUp},
    {ShopButton::nextLevel, NextLevel},
    {ShopButton::mainMenu, MainMenu},
    {ShopButton::declineUnlockOffer, DeclineUnlockOffer},
    {ShopButton::rescue, Rescue},
    {ShopButton::confirmBuyGun22, ConfirmBuyGun},
    {ShopButton::closePopUp24, ClosePopUp},
    {ShopButton::closeOnly, CloseOnly},
    {ShopButton::cashShop, CashShop},
};

}  // namespace

bool NewButtonResponder::RespondsDuringAlert(int number) {
    return ShopButton::AnswersPopUps(number);
}

void NewButtonResponder::OnUpdate() {
    // Set anew on every update, so a value assigned to isEnabled elsewhere does not last.
    isEnabled = Monitor::alertStatus == AlertStatus::none || RespondsDuringAlert(buttonNumber);
    // The reload button is there only while the gun shows it: hidden, it takes no press
    // (and makes no sound).
    if (buttonNumber == ShopButton::reload) isEnabled = isEnabled && ReloadButtonShown();
}

bool NewButtonResponder::ReloadButtonShown() {
    Monitor* hub = Monitor::delegateObject.Get();
    lf::UiRawImage* reload = hub ? hub->rawImg_ReloadButton.Get() : nullptr;
    return reload && reload->enabled();
}

void NewButtonResponder::OnButtonClicked() {
    Click click{engine(), GunSelection::delegateObj.Get()};
    // A number without a row does nothing here but still reaches the sound below.
    if (const auto* row = FindButtonAction<Click>(kActions, buttonNumber)) row->act(click);
    if (ShopButton::IsGunTile(buttonNumber)) return;
    if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
        sounds->playButtonSound();
}
