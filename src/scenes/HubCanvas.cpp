#include "scenes/HubCanvas.h"

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/render/Image.h"
#include "scenes/DashEffect.h"
#include "scenes/SoundBank.h"
#include "state/Monitor.h"
#include "ui/AkTextUpdater.h"
#include "weapons/FireBullets.h"

namespace HubCanvas {

namespace {

// A round button face: a disc with a darker ring and a crosshair, in `rgb`.
std::shared_ptr<const lf::Image> ButtonFace(glm::vec3 rgb) {
    auto img = std::make_shared<lf::Image>();
    constexpr int n = 128;
    img->width = img->height = n;
    img->rgba.resize(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float alpha = std::clamp((1 - r) * 40, 0.0f, 1.0f);
            float shade = r > 0.82f ? 0.55f : 1.0f;
            bool cross = (std::abs(dx) < 0.035f || std::abs(dy) < 0.035f) && r < 0.55f && r > 0.15f;
            bool ring = std::abs(r - 0.35f) < 0.03f;
            glm::vec3 c = (cross || ring) ? glm::vec3(1) : rgb * shade;
            std::uint8_t* p = &img->rgba[static_cast<std::size_t>((y * n + x) * 4)];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = static_cast<std::uint8_t>(alpha * 235);
        }
    return img;
}

// A ring just outside the fire button: the reload dial fills along it.
std::shared_ptr<const lf::Image> DialRing() {
    auto img = std::make_shared<lf::Image>();
    constexpr int n = 128;
    img->width = img->height = n;
    img->rgba.resize(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            // Soft edges a pixel wide on both sides of the band 0.86..0.99.
            float alpha = std::clamp(std::min(r - 0.86f, 0.99f - r) * 64, 0.0f, 1.0f);
            std::uint8_t* p = &img->rgba[static_cast<std::size_t>((y * n + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(alpha * 255);
        }
    return img;
}

lf::GameObject& Element(lf::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                        glm::vec2 size) {
    lf::GameObject& o = parent.engine().CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<lf::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return o;
}

lf::UiText& Text(lf::GameObject& o, int size, lf::TextAnchor align) {
    auto& t = o.AddComponent<lf::UiText>();
    t.fontSize = size;
    t.fontStyle = lf::FontStyle::Bold;
    t.alignment = align;
    t.raycastTarget = false;
    return t;
}

// A counter along the top of the HUD: a dark panel and the hub value `number` shows.
void Counter(lf::GameObject& hud, const char* name, glm::vec2 at, int number, glm::vec4 colour) {
    lf::GameObject& panel = Element(hud, name, {0.5f, 1}, at, {380, 60});
    lf::GameObject& back = Element(panel, "Back", {0.5f, 0.5f}, {0, 0}, {0, 0});
    back.GetComponent<lf::RectTransform>()->Stretch();
    auto& shade = back.AddComponent<lf::UiImage>();
    shade.color = {0.05f, 0.07f, 0.12f, 0.6f};
    shade.raycastTarget = false;
    lf::GameObject& label = Element(panel, "Text", {0.5f, 0.5f}, {0, 0}, {380, 60});
    Text(label, 30, lf::TextAnchor::MiddleCenter).color = colour;
    label.AddComponent<AkTextUpdater>().number = number;
}

// The in-game HUD the gun and the fire button write: hidden until a gun is in play.
void GameplayInterface(lf::GameObject& root, Monitor& hub) {
    lf::GameObject& hud = Element(root, "gameplayInterface", {0.5f, 0.5f}, {0, 0}, {0, 0});
    hud.GetComponent<lf::RectTransform>()->Stretch();
    hub.gameplayInterface = hud;

    lf::GameObject& fire = Element(hud, "FireButton", {1, 0}, {-150, 150}, {210, 210});
    auto& face = fire.AddComponent<lf::UiRawImage>();
    auto& button = fire.AddComponent<FireBullets>();
    button.texture_rightNormal = ButtonFace({0.78f, 0.16f, 0.14f});
    button.texture_rightGlow = ButtonFace({1.0f, 0.55f, 0.1f});
    face.texture = button.texture_rightNormal;

    lf::GameObject& ammo = Element(hud, "BulletInfo", {1, 0}, {-150, 300}, {240, 56});
    lf::GameObject& ammoBack = Element(ammo, "Back", {0.5f, 0.5f}, {0, 0}, {0, 0});
    ammoBack.GetComponent<lf::RectTransform>()->Stretch();
    ammoBack.AddComponent<lf::UiImage>().color = {0.05f, 0.07f, 0.12f, 0.6f};
    lf::GameObject& ammoText = Element(ammo, "text_bulletInfo", {0.5f, 0.5f}, {0, 0}, {240, 56});
    auto& bullets = Text(ammoText, 36, lf::TextAnchor::MiddleCenter);
    bullets.color = {1.0f, 0.86f, 0.45f, 1};
    hub.text_bulletInfo = bullets;

    // The reload dial fills round the fire button while the gun reloads.
    lf::GameObject& dial = Element(hud, "image_loadingEffect", {1, 0}, {-150, 150}, {250, 250});
    auto& fill = dial.AddComponent<lf::UiImage>();
    fill.type = lf::UiImage::Type::Filled;
    fill.sprite = DialRing();
    fill.fillAmount = 0;
    fill.color = {1.0f, 0.85f, 0.3f, 0.95f};
    fill.raycastTarget = false;
    hub.image_loadingEffect = fill;

    lf::GameObject& reload = Element(hud, "ReloadButton", {1, 0}, {-330, 90}, {130, 60});
    auto& reloadFace = reload.AddComponent<lf::UiRawImage>();
    reloadFace.color = {0.12f, 0.3f, 0.55f, 0.85f};
    reloadFace.SetEnabled(false);
    hub.rawImg_ReloadButton = reloadFace;
    lf::GameObject& reloadLabel = Element(reload, "Label", {0.5f, 0.5f}, {0, 0}, {130, 60});
    Text(reloadLabel, 24, lf::TextAnchor::MiddleCenter).text = "RELOAD";

    Counter(hud, "text_cash", {-400, -50}, 6, {1.0f, 0.86f, 0.3f, 1});
    Counter(hud, "text_enemiesKilled", {0, -50}, 1, {1, 1, 1, 1});

    lf::GameObject& resume = Element(root, "resumeText", {0.5f, 0.5f}, {0, 60}, {900, 200});
    auto& countdown = Text(resume, 37, lf::TextAnchor::MiddleCenter);
    countdown.color = {1.0f, 0.9f, 0.35f, 1};
    hub.resumeText = countdown;
    resume.SetActive(false);

    hud.SetActive(false);
}

void Build(lf::GameObject& root) {
    root.AddComponent<lf::Canvas>().ScaleWithScreenSize({1280, 720}, 0.5f);
    root.GetComponent<lf::Canvas>()->sortingOrder = 10;
    root.AddComponent<lf::RectTransform>();
    auto& hub = root.AddComponent<Monitor>();
    // Cash credited and price shown per cash pack, indexed by pack number from 1.
    hub.cashPackCash = {0, 15000, 45000, 85000, 150000, 0, 0, 0, 0, 0};
    hub.cashPackPrices = {0, 0.99f, 1.99f, 2.99f, 3.99f, 0.99f, 0, 0, 0, 0};
    // Price of a restart after losing, per group of four levels (level / 4 + 1).
    hub.restartPrices = {0, 1000, 3000, 7000, 10000, 15000, 20000, 0};
    hub.dashEffect = DashEffect::Prefab();
    hub.dashSound = SoundBank::Crunch();
    GameplayInterface(root, hub);
}
}  // namespace

const lf::Prefab& Prefab() {
    static const lf::Prefab prefab("HubCanvas", Build);
    return prefab;
}

}  // namespace HubCanvas
