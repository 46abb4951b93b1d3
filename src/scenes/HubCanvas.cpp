#include "scenes/HubCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "scenes/DashEffect.h"
#include "scenes/HubParts.h"
#include "scenes/MenuButtons.h"
#include "scenes/SoundBank.h"
#include "state/Monitor.h"
#include "ui/ButtonListener.h"
#include "ui/EscapeKey.h"

namespace HubCanvas {

namespace {

void Build(lf::GameObject& root) {
    root.AddComponent<lf::Canvas>().ScaleWithScreenSize({1280, 720}, 0.5f);
    root.GetComponent<lf::Canvas>()->sortingOrder = 10;
    root.AddComponent<lf::RectTransform>();
    auto& hub = root.AddComponent<Monitor>();
    // Price of a restart after losing, per group of four levels (level / 4 + 1).
    hub.restartPrices = {0, 1000, 3000, 7000, 10000, 15000, 20000, 0};
    hub.dashEffect = DashEffect::Prefab();
    hub.dashSound = SoundBank::Crunch();
    hub.isShopActive = false;
    hub.isFrameHorizontal = true;
    root.AddComponent<EscapeKey>();
    // Back to front: the menu and the HUD, the result backdrop, panels, dialogs, the
    // settings, the loading image and the doors over everything.
    HubParts::MainMenuButtons(root, hub);
    HubParts::GameplayInterface(root, hub);
    HubParts::PausePanel(root, hub);
    HubParts::ResultPanels(root, hub);
    HubParts::Dialogs(root, hub);
    HubParts::SettingsPanel(root);
    HubParts::LoadingAndDoors(root, hub);
    for (auto* button : root.GetComponentsInChildren<ButtonListener>(true))
        if (!button->heldTexture) PressedLook(*button);
}

}  // namespace

const lf::Prefab& Prefab() {
    static const lf::Prefab prefab("HubCanvas", Build);
    return prefab;
}

}  // namespace HubCanvas
