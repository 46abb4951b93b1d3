#include "scenes/HubCanvas.h"

#include "content/Palette.h"
#include "content/SoundBank.h"
#include "effects/DashEffect.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "scenes/HubParts.h"
#include "scenes/MenuButtons.h"
#include "scenes/UiKit.h"
#include "state/Monitor.h"
#include "ui/menus/EscapeKey.h"
#include "ui/menus/GamepadPlay.h"
#include "ui/widgets/ButtonListener.h"
#include "ui/widgets/ShownWithPanels.h"

namespace HubCanvas {

namespace {

// The game controller's focus: a bright frame over every other part of the hub, which
// never takes a press itself.
void PadFocusFrame(lf::SceneObject& root) {
    lf::SceneObject& frame = UiKit::Element(root, "padFocus", {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& image = frame.Add<lf::UiImage>();
    image.sprite =
        UiKit::RoundedRect(160, 80, 18, glm::vec4(0), glm::vec4(0), Palette::padFocus, 6);
    image.catchesTouches = false;
    frame.SetActiveFlag(false);
    root.Add<GamepadPlay>().focusFrame = frame.Find<lf::LayoutRect>();
}

void Build(lf::SceneObject& root) {
    UiKit::ScreenCanvas(root).sortingOrder = 10;
    root.Add<lf::LayoutRect>();
    auto& hub = root.Add<Monitor>();
    // Price of a restart after losing, per group of four levels (level / 4 + 1).
    hub.restartPrices = {0, 1000, 3000, 7000, 10000, 15000, 20000, 0};
    hub.dashEffect = DashEffect::Template();
    hub.dashSound = SoundBank::Crunch();
    // The cash shop and its offers are open: the desktop store asks and charges nothing.
    hub.isShopActive = true;
    hub.isFrameHorizontal = true;
    root.Add<EscapeKey>();
    // Back to front: the menu and the HUD, the result backdrop, panels, dialogs, the
    // settings, the loading image and the doors over everything.
    HubParts::MainMenuButtons(root, hub);
    HubParts::GameplayInterface(root, hub);
    HubParts::PausePanel(root, hub);
    HubParts::ResultPanels(root, hub);
    HubParts::Dialogs(root, hub);
    HubParts::SettingsPanel(root);
    HubParts::LoadingAndDoors(root, hub);
    // A dialog or the settings opened over the pause panel is read alone: the paused card
    // steps aside while either is up.
    auto& pausedCard = hub.pauseMenu->Add<ShownWithPanels>();
    pausedCard.target = hub.pauseMenu->transform().Find("Card")->object();
    pausedCard.panels = {hub.responseAlert,    hub.responseAlert222, hub.responseAlert333,
                         hub.responseAlert444, hub.responseAlert555, hub.responseAlert666,
                         hub.responseAlert777, hub.responseAlert888, hub.loadingBg};
    if (lf::Transform* settings = root.transform().Find("settingsPanel"))
        pausedCard.panels.push_back(settings->object());
    pausedCard.whilePanelsHidden = true;
    for (auto* button : root.FindAllInChildren<ButtonListener>(true))
        if (!button->heldTexture) PressedLook(*button);
    PadFocusFrame(root);
}

}  // namespace

const lf::Template& Template() {
    static const lf::Template prefab("HubCanvas", Build);
    return prefab;
}

}  // namespace HubCanvas
