#include "state/Monitor.h"

#include "platform/core/Engine.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/settings/Settings.h"
#include "platform/store/PurchaseService.h"
#include "platform/tween/Tweener.h"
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

namespace {

template <typename T>
void Show(const lf::Ref<T>& what, bool shown) {
    if (!what) return;
    if constexpr (std::is_same_v<T, lf::SceneObject>)
        what->SetActiveFlag(shown);
    else
        what->object().SetActiveFlag(shown);
}

bool ActiveSelf(const lf::Ref<lf::SceneObject>& what) {
    return what && what->activeFlag();
}

void ScaleTo(const lf::Ref<lf::SceneObject>& what, glm::vec3 scale) {
    if (what) what->transform().SetLocalScale(scale);
}

}  // namespace

void Monitor::SetUp() {
    SetUpButtons();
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
    for (int n = 1; n < kCashPackEntries && catalogue.Holds(n); ++n) {
        inAppCashGiven[static_cast<std::size_t>(n)] = catalogue.At(n).cash;
        inAppGemsPrice[static_cast<std::size_t>(n)] = static_cast<float>(catalogue.At(n).price);
    }
}

void Monitor::SetUpButtons() {
    lf::Settings& settings = engine().Get<lf::Settings>();
    if (settings.GetInt(StoredKeys::firstTimeFlag1111) != 0) {
        Show(continue_Play_Buttons, true);
        Show(onlyPlayButton, false);
    } else {
        settings.SetInt(StoredKeys::firstTimeFlag1111, 1);
        Show(continue_Play_Buttons, false);
        Show(onlyPlayButton, true);
    }
    Show(shopButton, isShopActive);
    if (responseAlert666) {
        if (lf::Transform* cash = responseAlert666->transform().Find("cash"))
            cash->object().SetActiveFlag(isShopActive);
        if (lf::Transform* without = responseAlert666->transform().Find("withOutCash"))
            without->object().SetActiveFlag(!isShopActive);
    }
    Show(shopAndHelpButton, isShopActive);
    Show(onlyHelpButton, !isShopActive);
    Log(isShopActive ? "shopBtnA" : "shopBtnD");
}

void Monitor::StartStep() {
    restartPrice = restartPrices;
    lapCount = engine().Get<lf::Settings>().GetInt(StoredKeys::lapCount, 1);
    gameStatusFlag = false;
    isContinuePressed = false;
    alertStatus = 0;
    gameStatus = 0;
    playerStatus = PlayerStatus::actived;
}

void Monitor::StartUp() {
    OffAllAlerts();
    for (const auto* panel :
         {&gameplayInterface, &pauseMenu, &gameWinMenu, &gameLooseMenu, &wrongWay})
        Show(*panel, false);
    if (responseAlert) alertNewScale = responseAlert->transform().localScale();
    if (responseAlert) newTargetPosition = responseAlert->transform().position();
    if (pauseMenu) pauseMenuPosition = pauseMenu->transform().position();
    Show(resumeText, false);
    // A screen canvas stands at the centre of the screen, in pixels: the doors slide from
    // there, and start closed over it.
    const lf::Screen& screen = engine().screen();
    transform().SetPosition({screen.width / 2.0f, screen.height / 2.0f, 0});
    for (const auto* frame : {&leftFrame, &rightFrame})
        if (*frame) (*frame)->transform().SetPosition(transform().position());
    openDoor();
}

void Monitor::FrameStep() {
    // The overlay's objects start with the scene, shown; the first frame step puts
    // them away and opens the doors.
    if (!startedUp_) {
        startedUp_ = true;
        StartUp();
    }
    isGameInterfaceActive = ActiveSelf(gameplayInterface);
    if (alertStatus == 0 && (gameStatus == 0 || (gameStatus > 3 && gameStatus != 10)))
        OffAllAlerts();
    ApplyAlertRequest();
    ApplyGameScreen();
}

void Monitor::ShowOnlyDialog(lf::SceneObject* only) {
    Show(loadingBg, false);
    Show(blackBg, true);
    for (const auto* dialog :
         {&responseAlert, &responseAlert222, &responseAlert333, &responseAlert444,
          &responseAlert555, &responseAlert666, &responseAlert777, &responseAlert888})
        Show(*dialog, dialog->Get() == only && only);
}

void Monitor::ApplyAlertRequest() {
    switch (alertStatus) {
        case 1:
            alertStatus = 0;
            ShowOnlyDialog(nullptr);
            Show(blackBg, false);
            Show(loadingBg, true);
            break;
        case 2:
            ShowOnlyDialog(responseAlert.Get());
            ScaleTo(responseAlert, alertNewScale);
            alertStatus = 3;
            break;
        case 4:
            ShowOnlyDialog(responseAlert222.Get());
            ScaleTo(responseAlert222, alertNewScale);
            alertStatus = 5;
            break;
        case 6:
            ShowOnlyDialog(responseAlert333.Get());
            ScaleTo(responseAlert333, alertNewScale);
            alertStatus = 7;
            break;
        case 8:
            ShowOnlyDialog(responseAlert444.Get());
            ScaleTo(responseAlert444, alertNewScale);
            alertStatus = 9;
            break;
        case 10:
            ShowOnlyDialog(responseAlert555.Get());
            alertStatus = 11;
            break;
        case 12:
            ShowOnlyDialog(responseAlert666.Get());
            alertStatus = 13;
            break;
        case 14:
            ShowOnlyDialog(responseAlert777.Get());
            alertStatus = 15;
            Log("BUY");
            break;
        case 16:
            ShowOnlyDialog(responseAlert888.Get());
            alertStatus = 17;
            Log("BUY");
            break;
        default:
            break;
    }
}

void Monitor::ApplyGameScreen() {
    auto panels = [this](bool hud, bool pause, bool win, bool lose) {
        Show(gameplayInterface, hud);
        Show(pauseMenu, pause);
        Show(gameWinMenu, win);
        Show(gameLooseMenu, lose);
    };
    if (gameStatus == 0) panels(false, false, false, false);
    if (gameStatus >= 1 && gameStatus <= 3 && !gameStatusFlag) {
        gameStatusFlag = true;
        panels(true, false, false, false);
        if (isShowingAd) hideAd();
    }
    if (gameStatus == 10 && !gameStatusFlag) {
        gameStatusFlag = true;
        panels(false, true, false, false);
        if (!isShowingAd) showAd(1);
    }
    if (gameStatus == 21) {
        panels(false, false, true, false);
        Show(blackBg, true);
        if (!isShowingAd) showAd(3);
    }
    if (gameStatus == 23) {
        playerStatus = PlayerStatus::gameOver;
        panels(false, false, false, true);
        Show(blackBg, false);
        if (!isShowingAd) showAd(2);
    }
}

void Monitor::OffAllAlerts() {
    for (const auto* o : {&blackBg, &responseAlert, &responseAlert222, &responseAlert333,
                          &loadingBg, &responseAlert444, &responseAlert555, &responseAlert666,
                          &responseAlert777, &responseAlert888})
        Show(*o, false);
}

void Monitor::activateLoading() {
    if (alertStatus != 1) return;
    for (const auto* o : {&blackBg, &responseAlert, &responseAlert222, &responseAlert333,
                          &responseAlert444, &responseAlert555, &responseAlert666})
        Show(*o, false);
    Show(loadingBg, true);
}

void Monitor::OnOnlyLoadingImage() {
    ShowOnlyDialog(nullptr);
    Show(blackBg, false);
    Show(loadingBg, true);
}

void Monitor::OnOnlySeasonComplete() {
    ShowOnlyDialog(responseAlert222.Get());
    ScaleTo(responseAlert222, alertNewScale);
}

void Monitor::OffOnlySeasonComplete() {
    ShowOnlyDialog(nullptr);
    Show(blackBg, false);
}

void Monitor::OffResponseAlert888() {
    Show(responseAlert888, false);
}

void Monitor::openDoor() {
    glm::vec3 at = transform().position();
    const lf::Screen& screen = engine().screen();
    auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (isFrameHorizontal) {
        MoveFrame(leftFrame.Get(), at - glm::vec3(w, 0, 0), false);
        MoveFrame(rightFrame.Get(), at + glm::vec3(w, 0, 0), false);
    } else {
        MoveFrame(leftFrame.Get(), at + glm::vec3(0, h, 0), false);
        MoveFrame(rightFrame.Get(), at - glm::vec3(0, h, 0), false);
    }
}

void Monitor::closeDoor() {
    const lf::Screen& screen = engine().screen();
    glm::vec3 centre{screen.width / 2.0f, screen.height / 2.0f, 0};
    MoveFrame(leftFrame.Get(), centre, false);
    MoveFrame(rightFrame.Get(), centre, true);
}

void Monitor::afterClose() {}

void Monitor::MoveFrame(lf::SceneObject* frame, glm::vec3 to, bool callAfterClose) {
    if (!frame) return;
    lf::Tweener& tweens = engine().Get<lf::Tweener>();
    tweens.Stop(*frame);
    lf::TweenOptions slide;
    slide.time = 0.5f;
    slide.ease = lf::Ease::easeInSine;
    if (callAfterClose) {
        lf::Ref<Monitor> self = this;
        slide.onComplete = [self] {
            if (Monitor* hub = self.Get()) hub->afterClose();
        };
    }
    tweens.MoveTo(*frame, to, std::move(slide));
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
