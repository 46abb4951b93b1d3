/*
 * Turns the hub's alert and game codes into shown and hidden objects, one pass per step. Step runs
 * the one-time start-up, clears stale alerts, then answers an alert request and last switches the
 * panels for the game phase. Both codes live in Monitor's shared fields; an answered request is
 * changed there, while gameStatusFlag records that a running or paused phase has had its panels
 * switched. The doors work apart from this: tweens slide them, and the end of a close calls back
 * into the hub.
 */
#include "state/HubOverlay.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/settings/Settings.h"
#include "platform/tween/Tweener.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"

namespace {

// An unset reference is skipped, so a hub may lack some of the overlays. A SceneObject is switched
// directly, anything else through the object it sits on.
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

// The dialog each alert request shows.
struct AlertDialog {
    int request;
    lf::Ref<lf::SceneObject> Monitor::*dialog;
    bool scaledBack;  // back to the scale recorded at start-up
    bool logsBuy;
};
constexpr std::array kAlertDialogs{
    AlertDialog{AlertStatus::plainAlert, &Monitor::responseAlert, true, false},
    AlertDialog{AlertStatus::response, &Monitor::responseAlert222, true, false},
    AlertDialog{AlertStatus::confirmLeave, &Monitor::responseAlert333, true, false},
    AlertDialog{AlertStatus::lowAmmo, &Monitor::responseAlert444, true, false},
    AlertDialog{AlertStatus::quitConfirm, &Monitor::responseAlert555, false, false},
    AlertDialog{AlertStatus::notEnoughCash, &Monitor::responseAlert666, false, false},
    AlertDialog{AlertStatus::buyPrompt, &Monitor::responseAlert777, false, true},
    AlertDialog{AlertStatus::continueOrNewGame, &Monitor::responseAlert888, false, true},
};

}  // namespace

void HubOverlay::SetUpButtons() {
    Monitor& h = hub_;
    lf::Settings& settings = h.engine().Get<lf::Settings>();
    // Any value but 0 means an earlier run. The other branch stores 1, so the next call already
    // offers the continue buttons.
    if (settings.GetInt(StoredKeys::firstTimeFlag1111) != 0) {
        Show(h.continue_Play_Buttons, true);
        Show(h.onlyPlayButton, false);
    } else {
        settings.SetInt(StoredKeys::firstTimeFlag1111, 1);
        Show(h.continue_Play_Buttons, false);
        Show(h.onlyPlayButton, true);
    }
    Show(h.shopButton, h.isShopActive);
    if (h.responseAlert666) {
        if (lf::Transform* cash = h.responseAlert666->transform().Find("cash"))
            cash->object().SetActiveFlag(h.isShopActive);
        if (lf::Transform* without = h.responseAlert666->transform().Find("withOutCash"))
            without->object().SetActiveFlag(!h.isShopActive);
    }
    Show(h.shopAndHelpButton, h.isShopActive);
    Show(h.onlyHelpButton, !h.isShopActive);
    h.engine().log().Write(h.isShopActive ? "shopBtnA" : "shopBtnD");
}

void HubOverlay::StartUp() {
    Monitor& h = hub_;
    OffAllAlerts();
    for (const auto* panel :
         {&h.gameplayInterface, &h.pauseMenu, &h.gameWinMenu, &h.gameLooseMenu, &h.wrongWay})
        Show(*panel, false);
    // This one dialog's scale is recorded for all the dialogs marked scaledBack, and for the
    // season dialog.
    if (h.responseAlert) h.alertNewScale = h.responseAlert->transform().localScale();
    if (h.responseAlert) h.newTargetPosition = h.responseAlert->transform().position();
    if (h.pauseMenu) h.pauseMenuPosition = h.pauseMenu->transform().position();
    Show(h.resumeText, false);
    // A screen canvas stands at the centre of the screen, in pixels: the doors slide from
    // there, and start closed over it.
    const lf::Screen& screen = h.engine().screen();
    h.transform().SetPosition({screen.width / 2.0f, screen.height / 2.0f, 0});
    for (const auto* frame : {&h.leftFrame, &h.rightFrame})
        if (*frame) (*frame)->transform().SetPosition(h.transform().position());
    // Has to follow the SetPosition above, since openDoor measures its targets from the hub's
    // position.
    openDoor();
}

void HubOverlay::Step() {
    // The overlay's objects start with the scene, shown; the first step puts them away
    // and opens the doors.
    if (!startedUp_) {
        startedUp_ = true;
        StartUp();
    }
    // Read before ApplyGameScreen, so a HUD switched on in this step is reported on the next one.
    Monitor::isGameInterfaceActive = ActiveSelf(hub_.gameplayInterface);
    // Clearing comes before the request is answered: a loading request sets the code back to none,
    // and in the menus a later clearing would hide its image within the same step.
    if (Monitor::alertStatus == AlertStatus::none &&
        GameStatus::PutsAlertsAway(Monitor::gameStatus))
        OffAllAlerts();
    ApplyAlertRequest();
    ApplyGameScreen();
}

void HubOverlay::ShowOnlyDialog(lf::SceneObject* only) {
    Monitor& h = hub_;
    Show(h.loadingBg, false);
    Show(h.blackBg, true);
    for (const auto* dialog :
         {&h.responseAlert, &h.responseAlert222, &h.responseAlert333, &h.responseAlert444,
          &h.responseAlert555, &h.responseAlert666, &h.responseAlert777, &h.responseAlert888})
        Show(*dialog, dialog->Get() == only && only);
}

void HubOverlay::ApplyAlertRequest() {
    if (Monitor::alertStatus == AlertStatus::loading) {
        Monitor::alertStatus = AlertStatus::none;
        OnOnlyLoadingImage();
        return;
    }
    // For example, lowAmmo (8) shows responseAlert444 and becomes 9. No row has an odd code, so
    // the dialog is set up once and then left alone until the code changes.
    for (const AlertDialog& d : kAlertDialogs) {
        if (Monitor::alertStatus != d.request) continue;
        const lf::Ref<lf::SceneObject>& dialog = hub_.*d.dialog;
        ShowOnlyDialog(dialog.Get());
        if (d.scaledBack) ScaleTo(dialog, hub_.alertNewScale);
        Monitor::alertStatus = AlertStatus::Shown(d.request);
        if (d.logsBuy) hub_.engine().log().Write("BUY");
        return;
    }
}

void HubOverlay::ApplyGameScreen() {
    Monitor& h = hub_;
    auto panels = [&h](bool hud, bool pause, bool win, bool lose) {
        Show(h.gameplayInterface, hud);
        Show(h.pauseMenu, pause);
        Show(h.gameWinMenu, win);
        Show(h.gameLooseMenu, lose);
    };
    const int status = Monitor::gameStatus;
    if (status == GameStatus::menu) panels(false, false, false, false);
    // Running and paused switch the panels once per phase: whoever changes gameStatus to either
    // must also clear gameStatusFlag, or the old panels stay.
    if (GameStatus::IsRunning(status) && !Monitor::gameStatusFlag) {
        Monitor::gameStatusFlag = true;
        panels(true, false, false, false);
        if (Monitor::isShowingAd) Monitor::hideAd();
    }
    if (status == GameStatus::paused && !Monitor::gameStatusFlag) {
        Monitor::gameStatusFlag = true;
        panels(false, true, false, false);
        if (!Monitor::isShowingAd) Monitor::showAd(AdOccasion::pause);
    }
    // Won and lost do not use the flag, so their panels are set again on each step until the
    // status moves on; while it is true, isShowingAd keeps the advert from being raised again.
    if (status == GameStatus::won) {
        panels(false, false, true, false);
        Show(h.blackBg, true);
        if (!Monitor::isShowingAd) Monitor::showAd(AdOccasion::won);
    }
    if (status == GameStatus::lost) {
        Monitor::playerStatus = Monitor::PlayerStatus::gameOver;
        panels(false, false, false, true);
        Show(h.blackBg, false);
        if (!Monitor::isShowingAd) Monitor::showAd(AdOccasion::lost);
    }
}

void HubOverlay::OffAllAlerts() {
    Monitor& h = hub_;
    for (const auto* o : {&h.blackBg, &h.responseAlert, &h.responseAlert222, &h.responseAlert333,
                          &h.loadingBg, &h.responseAlert444, &h.responseAlert555,
                          &h.responseAlert666, &h.responseAlert777, &h.responseAlert888})
        Show(*o, false);
}

void HubOverlay::activateLoading() {
    if (Monitor::alertStatus != AlertStatus::loading) return;
    Monitor& h = hub_;
    for (const auto* o : {&h.blackBg, &h.responseAlert, &h.responseAlert222, &h.responseAlert333,
                          &h.responseAlert444, &h.responseAlert555, &h.responseAlert666})
        Show(*o, false);
    Show(h.loadingBg, true);
}

void HubOverlay::OnOnlyLoadingImage() {
    ShowOnlyDialog(nullptr);
    Show(hub_.blackBg, false);
    Show(hub_.loadingBg, true);
}

// Leaves alertStatus alone. If that is none in a menu or end phase, the next Step puts this dialog
// away; keepOverlays holds it up.
void HubOverlay::OnOnlySeasonComplete() {
    ShowOnlyDialog(hub_.responseAlert222.Get());
    ScaleTo(hub_.responseAlert222, hub_.alertNewScale);
}

void HubOverlay::OffOnlySeasonComplete() {
    ShowOnlyDialog(nullptr);
    Show(hub_.blackBg, false);
}

void HubOverlay::OffResponseAlert888() {
    Show(hub_.responseAlert888, false);
}

void HubOverlay::openDoor() {
    Monitor& h = hub_;
    glm::vec3 at = h.transform().position();
    const lf::Screen& screen = h.engine().screen();
    auto w = static_cast<float>(screen.width), ht = static_cast<float>(screen.height);
    // On a 1920 by 1080 screen with the hub at (960, 540), the left frame goes to x -960 and the
    // right to x 2880; in the other case they go to y 1620 and y -540.
    if (h.isFrameHorizontal) {
        MoveFrame(h.leftFrame.Get(), at - glm::vec3(w, 0, 0), false);
        MoveFrame(h.rightFrame.Get(), at + glm::vec3(w, 0, 0), false);
    } else {
        MoveFrame(h.leftFrame.Get(), at + glm::vec3(0, ht, 0), false);
        MoveFrame(h.rightFrame.Get(), at - glm::vec3(0, ht, 0), false);
    }
}

void HubOverlay::closeDoor() {
    const lf::Screen& screen = hub_.engine().screen();
    glm::vec3 centre{screen.width / 2.0f, screen.height / 2.0f, 0};
    MoveFrame(hub_.leftFrame.Get(), centre, false);
    // Only the right frame carries the callback, so afterClose runs once per close, and not at all
    // if that frame is unset.
    MoveFrame(hub_.rightFrame.Get(), centre, true);
}

void HubOverlay::MoveFrame(lf::SceneObject* frame, glm::vec3 to, bool callAfterClose) {
    if (!frame) return;
    lf::Tweener& tweens = hub_.engine().Get<lf::Tweener>();
    // Ends a slide still under way, so a quick open after a close does not leave two tweens
    // pulling one frame.
    tweens.Stop(*frame);
    lf::TweenOptions slide;
    slide.time = 0.5f;
    slide.ease = lf::Ease::easeInSine;
    if (callAfterClose) {
        // The hub may be gone when the slide ends, so the callback holds a Ref and checks it.
        lf::Ref<Monitor> self = &hub_;
        slide.onComplete = [self] {
            if (Monitor* hub = self.Get()) hub->afterClose();
        };
    }
    tweens.MoveTo(*frame, to, std::move(slide));
}
