/*
 * Builds the title screen in two steps: a 3D backdrop of road, pickup, sun and camera, then a
 * canvas with the texts and the start prompt. The pickup shows the gun read from the settings. The
 * overlay is laid out for 1280 by 720 and scaled to the screen.
 */
#include "platform/settings/Settings.h"
#include "scenes/TitleScreen.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "scenes/RoadTemplate.h"
#include "scenes/VehicleTemplates.h"
#include "state/StoredKeys.h"
#include "ui/StartPrompt.h"

namespace {

void Backdrop(lf::Engine& engine) {
    // The segment runs from its origin along +z, so it covers z = -40 to 200. The camera at 8.5
    // looks back past the pickup, towards the end at -40.
    engine.Instantiate(RoadTemplate::Prefab(), {0, 0, -40});
    lf::GameObject& pickup =
        engine.Instantiate(VehicleTemplates::PlayerPickup(), {1, 0, 0}, lf::EulerToQuat({0, 20, 0}));
    // The player's own gun on the mount, or the first one.
    if (lf::Transform* guns = pickup.transform().Find("GunsParent")) {
        int selected = engine.Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 1);
        // Guns are numbered from 1, children from 0: a stored 3 shows child 2. A number outside
        // the mount's range would leave every gun hidden, so it falls back to 1.
        if (selected < 1 || selected > guns->childCount()) selected = 1;
        for (int i = 0; i < guns->childCount(); ++i) guns->GetChild(i)->gameObject().SetActive(i + 1 == selected);
    }
    lf::GameObject& sun = engine.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({45, 140, 0});
    sun.AddComponent<lf::Light>();
    lf::GameObject& cam = engine.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({-5.5f, 3.2f, 8.5f});
    cam.transform().LookAt({0.4f, 2.3f, 0});
    cam.AddComponent<lf::Camera>().fieldOfView = 50;
}

lf::UiText& Label(lf::GameObject& canvas, const char* name, const char* text, int size, glm::vec2 at) {
    lf::GameObject& o = canvas.engine().CreateObject(name, &canvas.transform());
    auto& rect = o.AddComponent<lf::RectTransform>();
    // With both anchors on the middle, the position is an offset from the screen's centre and
    // sizeDelta is the box's full size.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = at;
    // The box height follows the font: size 110 gets 176, size 30 gets 48.
    rect.sizeDelta = {1100, static_cast<float>(size) * 1.6f};
    auto& label = o.AddComponent<lf::UiText>();
    label.text = text;
    label.fontSize = size;
    label.alignment = lf::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

void Overlay(lf::Engine& engine) {
    lf::GameObject& canvas = engine.CreateObject("TitleCanvas");
    canvas.AddComponent<lf::Canvas>().ScaleWithScreenSize({1280, 720}, 0.5f);
    canvas.AddComponent<lf::RectTransform>();
    lf::GameObject& band = engine.CreateObject("Band", &canvas.transform());
    auto& bandRect = band.AddComponent<lf::RectTransform>();
    bandRect.anchorMin = {0, 0.62f};
    bandRect.anchorMax = {1, 0.92f};
    // Zero adds nothing to the anchors, so the band spans the full width from 62% to 92% of the
    // height. On a canvas 720 high that is about 446 to 662, behind the title at 560 and the
    // tagline at 478.
    bandRect.sizeDelta = {0, 0};
    band.AddComponent<lf::UiImage>().color = {0.05f, 0.07f, 0.12f, 0.55f};
    lf::UiText& title = Label(canvas, "Title", "LANEFIRE", 110, {0, 200});
    title.fontStyle = lf::FontStyle::Bold;
    title.color = {1.0f, 0.72f, 0.2f, 1};
    Label(canvas, "Tagline", "Hold the road. Drag to aim, hold to fire.", 30, {0, 118}).color = {1, 1, 1, 0.9f};
    Label(canvas, "Prompt", "Click, tap or press any key to drive", 34, {0, -290}).color = {1, 1, 1, 1};
    canvas.AddComponent<StartPrompt>();
}

}  // namespace

void BuildTitleScreen(lf::Engine& engine) {
    Backdrop(engine);
    Overlay(engine);
}
