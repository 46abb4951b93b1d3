#include "state/Monitor.h"

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "state/StatDump.h"
#include "state/StoredKeys.h"

void Monitor::showAd(int a) {
    isShowingAd = true;
    OnShowAd.Raise(a);
}

void Monitor::hideAd() {
    isShowingAd = false;
    OnHideAd.Raise();
}

void Monitor::Awake() {
    if (isCreated) {
        // The hub of an earlier scene is the live one; this copy leaves quietly.
        engine().Destroy(gameObject());
        return;
    }
    delegateObject = this;
    engine().DontDestroyOnLoad(gameObject());
    isCreated = true;
    engine().SetTargetFrameRate(60);
    inAppCashGiven = cashPackCash;
    inAppGemsPrice = cashPackPrices;
    availableKeys = engine().Get<lf::Settings>().GetInt(StoredKeys::remainingLives, 0);
}

void Monitor::Start() {
    restartPrice = restartPrices;
    lapCount = engine().Get<lf::Settings>().GetInt(StoredKeys::lapCount, 1);
    gameStatusFlag = false;
    isContinuePressed = false;
    alertStatus = 0;
    gameStatus = 0;
    playerStatus = PlayerStatus::actived;
}

void Monitor::ResetStatics() {
    playerStatus = PlayerStatus::actived;
    reloadType = ReloadType::none;
    OnShowAd = {};
    OnHideAd = {};
    isCreated = false;
    alertStatus = 0;
    gameStatus = 0;
    responseHeading.clear();
    responseDescription.clear();
    enemiesLabel.clear();
    finalLabel.clear();
    prevTimeTaken = 0;
    timeTaken = 0;
    lapCount = 0;
    requiredKeys = 0;
    availableKeys = 0;
    score = 0;
    outOfAmmoScore = 0;
    deductOutOfAmmoScore = 0;
    backCam = false;
    delegateObject = nullptr;
    inAppCashGiven.clear();
    inAppGemsPrice.clear();
    fireRate = 0;
    activeFlash = 0;
    damagePerShoot = 0;
    isBuyRutimeBulletPressed = 0;
    displayLowAmmoFlag = 0;
    bulletUSed = 0;
    shootFlag = 0;
    gameStatusFlag = false;
    transformOfPlayer = nullptr;
    gun = nullptr;
    restartPrice.clear();
    str_restartPrice.clear();
    str_continuePrice.clear();
    isContinuePressed = false;
    inappPurchaseLocation = 0;
    isShowingAd = false;
    isGameInterfaceActive = false;
}

nlohmann::ordered_json Monitor::DumpStatics() {
    StatDump d;
    d.Add("playerStatus", static_cast<int>(playerStatus));
    d.Add("reloadType", static_cast<int>(reloadType));
    d.Add("OnShowAd", OnShowAd);
    d.Add("OnHideAd", OnHideAd);
    d.Add("isCreated", isCreated);
    d.Add("alertStatus", alertStatus);
    d.Add("gameStatus", gameStatus);
    d.Add("responseHeading", responseHeading);
    d.Add("responseDescription", responseDescription);
    d.Add("enemiesLabel", enemiesLabel);
    d.Add("finalLabel", finalLabel);
    d.Add("prevTimeTaken", prevTimeTaken);
    d.Add("timeTaken", timeTaken);
    d.Add("lapCount", lapCount);
    d.Add("requiredKeys", requiredKeys);
    d.Add("availableKeys", availableKeys);
    d.Add("score", score);
    d.Add("outOfAmmoScore", outOfAmmoScore);
    d.Add("deductOutOfAmmoScore", deductOutOfAmmoScore);
    d.Add("backCam", backCam);
    d.Add("delegateObject", delegateObject);
    d.Add("inAppCashGiven", inAppCashGiven);
    d.Add("inAppGemsPrice", inAppGemsPrice);
    d.Add("fireRate", fireRate);
    d.Add("activeFlash", activeFlash);
    d.Add("damagePerShoot", damagePerShoot);
    d.Add("isBuyRutimeBulletPressed", isBuyRutimeBulletPressed);
    d.Add("displayLowAmmoFlag", displayLowAmmoFlag);
    d.Add("bulletUSed", bulletUSed);
    d.Add("shootFlag", shootFlag);
    d.Add("gameStatusFlag", gameStatusFlag);
    d.Add("transformOfPlayer", transformOfPlayer);
    d.Add("gun", gun);
    d.Add("restartPrice", restartPrice);
    d.Add("str_restartPrice", str_restartPrice);
    d.Add("str_continuePrice", str_continuePrice);
    d.Add("isContinuePressed", isContinuePressed);
    d.Add("inappPurchaseLocation", inappPurchaseLocation);
    d.Add("isShowingAd", isShowingAd);
    d.Add("isGameInterfaceActive", isGameInterfaceActive);
    return d.Take();
}
