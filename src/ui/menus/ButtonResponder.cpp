#include "ui/menus/ButtonResponder.h"

#include <algorithm>
#include <array>

#include "monetisation/CashPackRequest.h"
#include "monetisation/JCBridge.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "platform/settings/Settings.h"
#include "play/GamePlay.h"
#include "presentation/MusicPlayingScript.h"
#include "state/MenuSceneLoad.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {

// The numbers that still act while an alert is up.
constexpr std::array kAlertAnswers{8,   100, 101, 102, 103, 104, 105,
                                   106, 107, 108, 110, 150, 160, 161};

Monitor* Hub() {
    return Monitor::delegateObject.Get();
}

void ActivateLoading() {
    if (Monitor* hub = Hub()) hub->activateLoading();
}

}  // namespace

ButtonResponder::ButtonResponder() {
    ConstantPercentage = 5.5f;
    scaleOnHold = true;
}

void ButtonResponder::OnStart() {
    if (Monitor::alertStatus != 15) Monitor::alertStatus = 0;
}

void ButtonResponder::OnUpdate() {
    bool answers =
        std::find(kAlertAnswers.begin(), kAlertAnswers.end(), buttonNumber) != kAlertAnswers.end();
    isEnabled = !(Monitor::alertStatus != 0 && !answers) &&
                !(Monitor::alertStatus == 13 && buttonNumber == 104);
}

void ButtonResponder::OnButtonDown() {
    if (buttonNumber == 155) {
        GamePlay::isPaused = 0;
        object().SetActiveFlag(false);
    }
}

void ButtonResponder::OnButtonHold() {}

void ButtonResponder::OnButtonClicked() {
    respondToButtonClick();
}

void ButtonResponder::OnButtonUp() {
    if (buttonNumber == 12) Monitor::shootFlag = 0;
    if (buttonNumber == 4) Monitor::backCam = false;
}

void ButtonResponder::OnButtonExit() {
    OnButtonUp();
}

void ButtonResponder::respondToButtonClick() {
    Act();
    // The fire and camera buttons are silent.
    if (buttonNumber == 4 || buttonNumber == 12) return;
    if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
        sounds->playButtonSound();
}

void ButtonResponder::CloseAlert() {
    Monitor::alertStatus = 0;
    int g = Monitor::gameStatus;
    bool overlayHidesDialogs = g == 0 || (g > 3 && g != 10);
    if (!overlayHidesDialogs)
        if (Monitor* hub = Hub()) hub->OffAllAlerts();
}

void ButtonResponder::Act() {
    lf::Engine& e = engine();
    lf::Settings& settings = e.Get<lf::Settings>();
    auto timeScale = [&e](float s) { e.time().SetTimeScale(s); };
    auto stored = [&settings](std::string_view key) { return settings.GetInt(key); };
    auto load = [&e](const std::string& scene) { LoadMenuScene(e, scene); };
    switch (buttonNumber) {
        case 0:
            Monitor::alertStatus = 1;
            ActivateLoading();
            Monitor::gameStatus = 0;
            if (stored(StoredKeys::selectedLevel) < 2 || stored(StoredKeys::continueStatus) == -1) {
                Monitor::hideAd();
                settings.SetInt(StoredKeys::selectedLevel, 1);
                load("GunSelection");
            } else {
                Monitor::alertStatus = 16;
            }
            break;
        case 1:
            Monitor::hideAd();
            Monitor::alertStatus = 1;
            Monitor::isContinuePressed = true;
            ActivateLoading();
            Monitor::gameStatus = 0;
            settings.SetInt(StoredKeys::selectedLevel, stored(StoredKeys::selectedLevel));
            load("GunSelection");
            break;
        case 2:
            Monitor::hideAd();
            Monitor::alertStatus = 1;
            ActivateLoading();
            Monitor::gameStatus = 0;
            load("HelpScene");
            break;
        case 3:
            Monitor::showAd(0);
            Monitor::alertStatus = 1;
            Monitor::gameStatus = 0;
            ActivateLoading();
            timeScale(1);
            load("FirstScene");
            break;
        case 4:
            Monitor::backCam = false;
            break;
        case 5:
            if (Monitor::gameStatus != 1) break;
            if (lf::Camera* cam = lf::Camera::main(e))
                if (auto* animation = cam->object().Find<lf::Animation>()) animation->Stop();
            JCBridge::LaunchAdInterstitial();
            Monitor::gameStatusFlag = false;
            Monitor::gameStatus = 10;
            Log("Pause Ads");
            timeScale(0.001f);
            Monitor::showAd(1);
            break;
        case 6:
            Monitor::hideAd();
            timeScale(1);
            Monitor::gameStatusFlag = false;
            Monitor::gameStatus = 1;
            break;
        case 7:
            Monitor::hideAd();
            timeScale(1);
            if (GamePlay* level = GamePlay::delegateObj.Get()) level->CheckBalanceToRestart(1);
            break;
        case 8:
            Monitor::hideAd();
            timeScale(1);
            Monitor::gameStatus = 0;
            Monitor::alertStatus = 1;
            ActivateLoading();
            load("GunSelection");
            break;
        case 9:
            Monitor::alertStatus = 1;
            ActivateLoading();
            Monitor::gameStatus = 0;
            timeScale(1);
            settings.SetInt(StoredKeys::selectedLevel, stored(StoredKeys::selectedLevel) + 1);
            Log("fs");
            load("FirstScene");
            break;
        case 10:
            timeScale(1);
            CloseAlert();
            break;
        case 11:
            Monitor::responseHeading = "Alert!";
            Monitor::responseDescription = "You will lose current game progress.";
            Monitor::alertStatus = 6;
            break;
        case 101:
            timeScale(1);
            load("FirstScene");
            Log("fs");
            break;
        case 102:
            Monitor::hideAd();
            break;
        case 103:
            timeScale(1);
            Monitor::alertStatus = 0;
            Log("lname " + e.activeSceneName());
            if (stored(StoredKeys::selectedLevel) > 20) {
                settings.SetInt(StoredKeys::selectedLevel, 1);
                settings.SetInt(StoredKeys::firstTime, 0);
                load("FirstScene");
                Monitor::gameStatus = 0;
                Log("fs");
            } else if (e.activeSceneName().find("Level") != std::string::npos) {
                Monitor::inappPurchaseLocation = 0;
                Monitor::alertStatus = 0;
                Monitor::gameStatus = 0;
                load("GunSelection");
            }
            break;
        case 104:
            Monitor::alertStatus = 1;
            ActivateLoading();
            Monitor::gameStatus = 0;
            timeScale(1);
            load("FirstScene");
            Log("fs");
            Monitor::showAd(0);
            break;
        case 105:
            Monitor::alertStatus = 1;
            Monitor::gameStatus = 0;
            load("FirstScene");
            break;
        case 106:
            if (Monitor::isBuyRutimeBulletPressed == 0) Monitor::isBuyRutimeBulletPressed = 1;
            break;
        case 107:
            if (GamePlay* level = GamePlay::delegateObj.Get()) level->OnSuccessfulPurchase();
            Monitor::alertStatus = 0;
            break;
        case 108:
            Log("BuyRuntime");
            buyThisGemPackRunTime(1);
            Log("BuyRuntime");
            break;
        case 110:
            timeScale(1);
            if (GamePlay* level = GamePlay::delegateObj.Get()) level->CheckBalanceToRestart(2);
            break;
        case 150:
            Log("shop");
            Monitor::hideAd();
            load("Shop");
            break;
        case 151:
        case 152:
        case 153:
        case 154:
            buyThisGemPack(buttonNumber - 150);
            break;
        case 160:
            CloseAlert();
            break;
        case 161:
            Monitor::hideAd();
            Monitor::alertStatus = 0;
            Monitor::alertStatus = 1;
            if (Monitor* hub = Hub()) hub->OffResponseAlert888();
            ActivateLoading();
            Monitor::gameStatus = 0;
            settings.SetInt(StoredKeys::selectedLevel, 1);
            load("GunSelection");
            break;
        default:
            break;
    }
}

void ButtonResponder::buyThisGemPack(int pack) {
    CashPackRequest::buyThisGemPack(pack);
}

void ButtonResponder::buyThisGemPackRunTime(int pack) {
    CashPackRequest::buyThisGemPackRunTime(pack);
}
