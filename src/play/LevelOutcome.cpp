/*
 * Takes a level through a win, a return to play, or the exit to the gun shop. Win and Resume are
 * routines spread over time by their waits, and they report through Monitor's shared fields. Win
 * writes the settings before its wait and tells Monitor after it; Resume gives the player back
 * only when the countdown is through.
 */
#include "play/LevelOutcome.h"

#include "monetisation/JCBridge.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiText.h"
#include "platform/settings/Settings.h"
#include "play/GamePlay.h"
#include "state/HubCodes.h"
#include "state/MenuSceneLoad.h"
#include "state/Monitor.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"

lf::Routine LevelOutcome::Win() {
    lf::Engine& e = level_.engine();
    lf::Settings& settings = e.Get<lf::Settings>();
    // Widened to 64 bits before the minus, so negating the deduction cannot overflow.
    settings.SetInt(
        StoredKeys::availableBalance,
        Saturating::Count(Monitor::score, -std::int64_t{Monitor::deductOutOfAmmoScore}));
    settings.SetInt(StoredKeys::continueStatus, 1);
    std::string num;
    for (char c : e.activeSceneName())
        if (c >= '0' && c <= '9') num += c;
    // At most four digits keeps stoi in range; no digits, or more than four, gives 0. With 7 in
    // the scene name and no stored level, the next level is 8.
    int levelNumber = num.empty() || num.size() > 4 ? 0 : std::stoi(num);
    // A level entered with no stored level (straight into its scene) still moves the
    // player on past itself, not back to level 1.
    int stored = settings.GetInt(StoredKeys::selectedLevel);
    settings.SetInt(StoredKeys::selectedLevel,
                    Saturating::Add(stored >= 1 ? stored : levelNumber, 1));
    co_await lf::Seconds{1};
    Monitor::shootFlag = 0;
    Monitor::playerStatus = Monitor::PlayerStatus::win;
    // Hundredths of a second: 12.5 s becomes 1250.
    Monitor::timeTaken = static_cast<int>((e.time().time() - level_.levelStartTime) * 100);
    Monitor::gameStatus = GameStatus::won;
    Monitor::finalLabel =
        FinalLabel(GamePlay::deadEnemies, Monitor::bulletUSed, level_.waveScore, Monitor::score);
}

lf::Routine LevelOutcome::Resume(int type) {
    level_.engine().time().SetTimeScale(1);
    Monitor* hub = Monitor::delegateObject.Get();
    // The dialog that stopped play (and its dim) goes as the countdown begins.
    if (hub) hub->OffAllAlerts();
    lf::UiText* text = hub ? hub->resumeText.Get() : nullptr;
    // Sized against the overlay's design width: the canvas scales it to the screen.
    constexpr int kDesignWidth = 1280;
    // An empty string changes only the size, so a type other than 1 or 2 leaves the former text
    // up.
    auto show = [text](const std::string& what, int size) {
        if (!text) return;
        if (!what.empty()) text->text = what;
        text->fontSize = size;
    };
    if (text) text->object().SetActiveFlag(true);
    // The order matters in whole numbers: 1280 * 30 / 1024 gives 37, while 30 / 1024 alone would
    // be 0.
    show(type == 1   ? "Purchase Sucessful !"
         : type == 2 ? "Be Ready !"
                     : "",
         kDesignWidth * 30 / 1024);
    co_await lf::Seconds{0.6f};
    int t = 3;
    show("3", kDesignWidth * 80 / 1024);
    co_await lf::Seconds{0.5f};
    while (true) {
        // Here t runs 2, 1, 0 for "2", "1" and "G0 !", and -1 ends the loop; with the opening
        // message the waits add up to 2.6 s.
        t -= 1;
        if (t < 0) break;
        show(t > 0 ? std::to_string(t) : "G0 !", kDesignWidth * 80 / 1024);
        co_await lf::Seconds{0.5f};
    }
    if (text) text->object().SetActiveFlag(false);
    Monitor::playerStatus = Monitor::PlayerStatus::actived;
    Monitor::displayLowAmmoFlag = 0;
    Monitor::isBuyRutimeBulletPressed = BulletPurchase::idle;
}

void LevelOutcome::BuyInApp() {
    Monitor::alertStatus = AlertStatus::loading;
    // Set before the call, so code run by it already finds the request marked.
    JCBridge::inAppRequest = 1;
    JCBridge::BuyInAppNumber(1);
}

void LevelOutcome::LeaveForGunShop() {
    Monitor::alertStatus = AlertStatus::loading;
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->activateLoading();
    Monitor::gameStatus = GameStatus::menu;
    LoadMenuScene(level_.engine(), "GunSelection");
}

std::string LevelOutcome::FinalLabel(int kills, int bulletsUsed, int levelCash, int totalCash) {
    return "Enemies Killed\t:\t" + std::to_string(kills) + "\nBullets Used\t\t:\t" +
           std::to_string(bulletsUsed) + "\nLevel Cash\t\t\t:\t" + std::to_string(levelCash) +
           "\nTotal Cash\t\t\t:\t" + std::to_string(totalCash);
}
