/*
 * Turns a button's number into its effect on the game. A click is packed with the engine and
 * settings, looked up in kActions and handed to that row's function; a sound follows unless the
 * number is silent. The functions work through Monitor's static status fields, stored settings and
 * scene loads. The same alert status they write decides, in each button's update, whether that
 * button is enabled. A few numbers act in the press and release hooks instead of the table.
 */
#include "ui/menus/ButtonResponder.h"

#include <string>
#include <string_view>

#include "monetisation/CashPackRequest.h"
#include "monetisation/JCBridge.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "platform/settings/Settings.h"
#include "play/GamePlay.h"
#include "presentation/MusicPlayingScript.h"
#include "state/HubCodes.h"
#include "state/MenuSceneLoad.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "ui/menus/ButtonNumbers.h"

// What a click reaches: the button, its engine and the stored settings.
struct ButtonResponder::Click {
    // These references are for one click: respondToButtonClick builds the struct on its stack, so
    // an action must not keep it.
    ButtonResponder& button;
    lf::Engine& engine;
    lf::Settings& settings;

    void TimeScale(float scale) const { engine.time().SetTimeScale(scale); }
    int Stored(std::string_view key) const { return settings.GetInt(key); }
    void Store(std::string_view key, int value) const { settings.SetInt(key, value); }
    void Load(const std::string& scene) const { LoadMenuScene(engine, scene); }
    void Log(std::string_view line) const { engine.log().Write(line); }
};

namespace {

using Click = ButtonResponder::Click;

// Does nothing without a hub, so callers can still set their status and load their scene.
void ActivateLoading() {
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->activateLoading();
}

// Closes the alert; inside a level the overlay keeps dialogs up, so they are put away.
void CloseTheAlert() {
    Monitor::alertStatus = AlertStatus::none;
    if (!GameStatus::PutsAlertsAway(Monitor::gameStatus))
        if (Monitor* hub = Monitor::delegateObject.Get()) hub->OffAllAlerts();
}

// Leaving for another scene under the loading image.
void LeaveUnderLoading() {
    // An alert status other than none also disables the buttons that do not answer alerts from
    // their next update, so they cannot act while the scene is changing.
    Monitor::alertStatus = AlertStatus::loading;
    ActivateLoading();
    Monitor::gameStatus = GameStatus::menu;
}

// May be null, so callers test it before use.
GamePlay* Level() {
    return GamePlay::delegateObj.Get();
}

// A stored level below 2, or a continue status of -1, starts at level 1 in the gun shop at once.
// Otherwise, say at level 5, the loading status just set is replaced by the prompt, the level is
// kept and no scene is loaded; the prompt's buttons decide.
void NewGame(Click& c) {
    LeaveUnderLoading();
    if (c.Stored(StoredKeys::selectedLevel) < 2 || c.Stored(StoredKeys::continueStatus) == -1) {
        Monitor::hideAd();
        c.Store(StoredKeys::selectedLevel, 1);
        c.Load("GunSelection");
    } else {
        Monitor::alertStatus = AlertStatus::continueOrNewGame;
    }
}

void ContinueGame(Click& c) {
    Monitor::hideAd();
    Monitor::alertStatus = AlertStatus::loading;
    Monitor::isContinuePressed = true;
    ActivateLoading();
    Monitor::gameStatus = GameStatus::menu;
    // Writes back the level just read, so the stored row ends up holding the value the game
    // actually uses.
    c.Store(StoredKeys::selectedLevel, c.Stored(StoredKeys::selectedLevel));
    c.Load("GunSelection");
}

void Help(Click& c) {
    Monitor::hideAd();
    LeaveUnderLoading();
    c.Load("HelpScene");
}

void BackToMenu(Click& c) {
    Monitor::showAd(AdOccasion::mainMenu);
    Monitor::alertStatus = AlertStatus::loading;
    Monitor::gameStatus = GameStatus::menu;
    ActivateLoading();
    // Pause leaves time almost stopped, so it is set back to normal before the menu loads.
    c.TimeScale(1);
    c.Load("FirstScene");
}

void Camera(Click&) {
    Monitor::backCam = false;
}

void Pause(Click& c) {
    // Without this test, a click in another status would be overwritten with paused, and Resume
    // would then turn it into running.
    if (Monitor::gameStatus != GameStatus::running) return;
    if (lf::Camera* cam = lf::Camera::main(c.engine))
        if (auto* animation = cam->object().Find<lf::Animation>()) animation->Stop();
    JCBridge::LaunchAdInterstitial();
    Monitor::gameStatusFlag = false;
    Monitor::gameStatus = GameStatus::paused;
    c.Log("Pause Ads");
    // Not 0: timed routines that wait in real time still run.
    c.TimeScale(0.001f);
    Monitor::showAd(AdOccasion::pause);
}

// Brings back normal time and the running status, which Pause requires before it acts again.
void Resume(Click& c) {
    Monitor::hideAd();
    c.TimeScale(1);
    Monitor::gameStatusFlag = false;
    Monitor::gameStatus = GameStatus::running;
}

void RestartLevel(Click& c) {
    Monitor::hideAd();
    c.TimeScale(1);
    // The level decides whether the restart happens; this only passes 1, where RestartPaid passes
    // 2. With no level, just the advert and the time scale change.
    if (GamePlay* level = Level()) level->CheckBalanceToRestart(1);
}

// Opens the shop without writing the selected level, unlike NewGame, which resets it.
void GunShop(Click& c) {
    Monitor::hideAd();
    c.TimeScale(1);
    Monitor::gameStatus = GameStatus::menu;
    Monitor::alertStatus = AlertStatus::loading;
    ActivateLoading();
    c.Load("GunSelection");
}

void NextLevelToMenu(Click& c) {
    LeaveUnderLoading();
    c.TimeScale(1);
    // Raised before the load, so the next scene reads the new level: 7 becomes 8. After 20 it is
    // 21, which OnFromResult resets to 1 and StartPrompt starts as level 1.
    c.Store(StoredKeys::selectedLevel, c.Stored(StoredKeys::selectedLevel) + 1);
    c.Log("fs");
    c.Load("FirstScene");
}

// Unlike CloseAlert, it also sets time back to normal; neither writes the game status.
void CloseAlertAndResume(Click& c) {
    c.TimeScale(1);
    CloseTheAlert();
}

void AskBeforeLeaving(Click&) {
    // The texts numbered 101 and 102 in AkTextUpdater show these two strings. Nothing is left or
    // loaded here; that takes a click on another button.
    Monitor::responseHeading = "Alert!";
    Monitor::responseDescription = "You will lose current game progress.";
    Monitor::alertStatus = AlertStatus::confirmLeave;
}

// Writes neither the alert nor the game status; the other ways to the main menu in this table set
// the game status too.
void MainMenu(Click& c) {
    c.TimeScale(1);
    c.Load("FirstScene");
    c.Log("fs");
}

void HideAdvert(Click&) {
    Monitor::hideAd();
}

void OnFromResult(Click& c) {
    c.TimeScale(1);
    Monitor::alertStatus = AlertStatus::none;
    const std::string scene = c.engine.activeSceneName();
    c.Log("lname " + scene);
    // Tested before the scene name, so a level of 21 goes to the main menu and restarts the count
    // at 1 even from inside a level. At 20 or below, the shop opens only from a scene with "Level"
    // in its name; elsewhere the click just clears the alert and restores time.
    if (c.Stored(StoredKeys::selectedLevel) > 20) {
        c.Store(StoredKeys::selectedLevel, 1);
        c.Store(StoredKeys::firstTime, 0);
        c.Load("FirstScene");
        Monitor::gameStatus = GameStatus::menu;
        c.Log("fs");
    } else if (scene.find("Level") != std::string::npos) {
        Monitor::inappPurchaseLocation = PurchaseLocation::shopOrMenu;
        Monitor::alertStatus = AlertStatus::none;
        Monitor::gameStatus = GameStatus::menu;
        c.Load("GunSelection");
    }
}

void MenuWithAdvert(Click& c) {
    LeaveUnderLoading();
    c.TimeScale(1);
    c.Load("FirstScene");
    c.Log("fs");
    Monitor::showAd(AdOccasion::mainMenu);
}

void MenuQuietly(Click& c) {
    Monitor::alertStatus = AlertStatus::loading;
    Monitor::gameStatus = GameStatus::menu;
    c.Load("FirstScene");
}

void BuyBulletsInPlay(Click&) {
    // Only an idle purchase can become a request, so repeated taps do not overwrite one already
    // under way. The buying itself does not happen in this call.
    if (Monitor::isBuyRutimeBulletPressed == BulletPurchase::idle)
        Monitor::isBuyRutimeBulletPressed = BulletPurchase::requested;
}

void ResumeAfterPurchase(Click&) {
    if (GamePlay* level = Level()) level->OnSuccessfulPurchase();
    // Cleared last, so an alert status set during the purchase call does not outlast it.
    Monitor::alertStatus = AlertStatus::none;
}

void BuyCashInPlay(Click& c) {
    c.Log("BuyRuntime");
    // In play the pack is fixed at 1; the CashPack rows choose among four.
    c.button.buyThisGemPackRunTime(1);
    c.Log("BuyRuntime");
}

void RestartPaid(Click& c) {
    c.TimeScale(1);
    if (GamePlay* level = Level()) level->CheckBalanceToRestart(2);
}

void CashShop(Click& c) {
    c.Log("shop");
    Monitor::hideAd();
    c.Load("Shop");
}

// A table row holds a plain function pointer, which cannot carry a pack number, so each pack gets
// its own instance: CashPack<3> requests pack 3.
template <int Pack>
void CashPack(Click& c) {
    c.button.buyThisGemPack(Pack);
}

void CloseAlert(Click&) {
    CloseTheAlert();
}

void NewGameFromPrompt(Click& c) {
    Monitor::hideAd();
    Monitor::alertStatus = AlertStatus::none;
    Monitor::alertStatus = AlertStatus::loading;
    // Puts the response alert away before the loading image is raised.
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->OffResponseAlert888();
    ActivateLoading();
    Monitor::gameStatus = GameStatus::menu;
    // Resets the level without asking again, as the click already answers the prompt.
    c.Store(StoredKeys::selectedLevel, 1);
    c.Load("GunSelection");
}

// What each number does on a click; `fire` and `unpauseSpawning` act on press and release.
constexpr ButtonAction<Click> kActions[] = {
    {MenuButton::newGame, NewGame},
    {MenuButton::continueGame, ContinueGame},
    {MenuButton::help, Help},
    {MenuButton::backToMenu, BackToMenu},
    {MenuButton::camera, Camera},
    {MenuButton::pause, Pause},
    {MenuButton::resume, Resume},
    {MenuButton::restartLevel, RestartLevel},
    {MenuButton::gunShop, GunShop},
    {MenuButton::nextLevelToMenu, NextLevelToMenu},
    {MenuButton::closeAlertAndResume, CloseAlertAndResume},
    {MenuButton::askBeforeLeaving, AskBeforeLeaving},
    {MenuButton::mainMenu, MainMenu},
    {MenuButton::hideAdvert, HideAdvert},
    {MenuButton::onFromResult, OnFromResult},
    {MenuButton::menuWithAdvert, MenuWithAdvert},
    {MenuButton::menuQuietly, MenuQuietly},
    {MenuButton::buyBulletsInPlay, BuyBulletsInPlay},
    {MenuButton::resumeAfterPurchase, ResumeAfterPurchase},
    {MenuButton::buyCashInPlay, BuyCashInPlay},
    {MenuButton::restartPaid, RestartPaid},
    {MenuButton::cashShop, CashShop},
    {MenuButton::cashPack1, CashPack<1>},
    {MenuButton::cashPack2, CashPack<2>},
    {MenuButton::cashPack3, CashPack<3>},
    {MenuButton::cashPack4, CashPack<4>},
    {MenuButton::closeAlert, CloseAlert},
    {MenuButton::newGameFromPrompt, NewGameFromPrompt},
};

}  // namespace

ButtonResponder::ButtonResponder() {
    ConstantPercentage = 5.5f;
    scaleOnHold = true;
}

void ButtonResponder::OnStart() {
    // An alert raised before the scene's buttons start survives only as this code.
    if (Monitor::alertStatus != AlertStatus::Shown(AlertStatus::buyPrompt))
        Monitor::alertStatus = AlertStatus::none;
}

void ButtonResponder::OnUpdate() {
    const int alert = Monitor::alertStatus;
    // Worked out anew in each update, so a button follows the alert without being told. With an
    // alert up, `pause` is disabled while `closeAlert` still works; with none, both are enabled.
    isEnabled = (alert == AlertStatus::none || MenuButton::AnswersAlerts(buttonNumber)) &&
                !(alert == AlertStatus::Shown(AlertStatus::notEnoughCash) &&
                  buttonNumber == MenuButton::menuWithAdvert);
}

// `unpauseSpawning` has no table row because it acts here, on the press. It then switches its own
// object off, so it cannot be pressed again until something reactivates it.
void ButtonResponder::OnButtonDown() {
    if (buttonNumber == MenuButton::unpauseSpawning) {
        GamePlay::isPaused = 0;
        object().SetActiveFlag(false);
    }
}

void ButtonResponder::OnButtonHold() {}

void ButtonResponder::OnButtonClicked() {
    respondToButtonClick();
}

// This class only clears the shoot flag and does not raise it.
void ButtonResponder::OnButtonUp() {
    if (buttonNumber == MenuButton::fire) Monitor::shootFlag = 0;
    if (buttonNumber == MenuButton::camera) Monitor::backCam = false;
}

// Sliding off counts as letting go; otherwise the shoot flag could stay raised with the finger no
// longer on the button.
void ButtonResponder::OnButtonExit() {
    OnButtonUp();
}

void ButtonResponder::respondToButtonClick() {
    Click click{*this, engine(), engine().Get<lf::Settings>()};
    // A number without a row is accepted: it runs nothing and goes on to the sound test below.
    if (const auto* row = FindButtonAction<Click>(kActions, buttonNumber)) row->act(click);
    // Tested after the action, so `camera` still does its work and only skips the sound.
    if (MenuButton::Silent(buttonNumber)) return;
    if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
        sounds->playButtonSound();
}

// The shop's rows come through here and the in-play purchase through the method below; both hand
// the pack on unchanged.
void ButtonResponder::buyThisGemPack(int pack) {
    CashPackRequest::buyThisGemPack(pack);
}

void ButtonResponder::buyThisGemPackRunTime(int pack) {
    CashPackRequest::buyThisGemPackRunTime(pack);
}
