/*
 * Opens the showroom, leaves it again and switches its view. The way back is kept in the static
 * returnScene, which outlives the button that set it, so the back button in the other scene can
 * read it. Both ways out go through LeaveFor, after the advert has been shown or hidden.
 */
#include "ui/menus/ShowroomButton.h"

#include "platform/core/Engine.h"
#include "presentation/MusicPlayingScript.h"
#include "presentation/ShowroomView.h"
#include "state/GameStatics.h"
#include "state/HubCodes.h"
#include "state/MenuSceneLoad.h"
#include "state/Monitor.h"

namespace {

// Leaves for `scene` under the hub's loading image, as the menus do.
void LeaveFor(lf::Engine& engine, const std::string& scene) {
    // Any status other than none disables these buttons at their next update, so a second press
    // cannot start another load.
    Monitor::alertStatus = AlertStatus::loading;
    if (Monitor* hub = Monitor::delegateObject.Get()) hub->activateLoading();
    Monitor::gameStatus = GameStatus::menu;
    engine.time().SetTimeScale(1);
    LoadMenuScene(engine, scene);
}

}  // namespace

void ShowroomButton::OnUpdate() {
    isEnabled = Monitor::alertStatus == AlertStatus::none;
}

void ShowroomButton::Click() {
    switch (action) {
        case Action::open:
            // Opening from within the showroom must not overwrite the return scene, or BACK would
            // lead to the showroom itself.
            if (engine().activeSceneName() != kScene) returnScene = engine().activeSceneName();
            Monitor::hideAd();
            LeaveFor(engine(), kScene);
            break;
        case Action::back:
            // The main menu is always reached with its advert occasion.
            if (returnScene == "FirstScene" || returnScene == "Menu")
                Monitor::showAd(AdOccasion::mainMenu);
            else
                Monitor::hideAd();
            LeaveFor(engine(), returnScene);
            break;
        case Action::switchView:
            if (ShowroomView* v = view.Get()) v->Toggle();
            break;
    }
    if (MusicPlayingScript* sounds = MusicPlayingScript::delegateObj.Get())
        sounds->playButtonSound();
}

namespace {
// Runs during static initialisation and lists returnScene with GameStatics; the constant exists
// only for that call.
[[maybe_unused]] const bool kShowroomButtonListed =
    GameStatics::Register(SharedFields("ShowroomButton").Add(SHARED(ShowroomButton, returnScene)));
}  // namespace
