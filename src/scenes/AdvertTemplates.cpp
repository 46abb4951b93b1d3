/*
 * Builds the object that carries the adverts: a manager, a display and two canvases below them,
 * one with the banner strip and one with the full-screen card. Each builder makes its elements and
 * stores references to the changeable pieces in the AdvertDisplay, so words, pictures and progress
 * can be filled in without a search. Both parts start inactive. Picture turns a picture name into
 * an image, and Manager hands out the one shared template.
 */
#include "scenes/AdvertTemplates.h"

#include <cmath>

#include "content/Palette.h"
#include "content/ShopPictures.h"
#include "monetisation/AdvertDisplay.h"
#include "monetisation/LocalAdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "scenes/ControlPictures.h"
#include "scenes/UiKit.h"

namespace AdvertTemplates {

namespace {

using UiKit::Element;
using UiKit::Label;

// The banner over the scenes' own pages but under the hub's overlay, so the HUD (the reload
// dial round the fire button reaches down into the banner's strip) and the hub's panels draw
// over it; a full-screen advert above everything, the purchase dialog included, as a phone
// network's own window would be.
constexpr int kBannerSortingOrder = 4;
constexpr int kFullScreenSortingOrder = 40;
// Under the HUD's lowest control (the fire button starts 45 units up).
constexpr float kBannerHeight = 40;
constexpr float kSecondsBetweenInterstitials = 10;

// Devices that are only ever sent test adverts.
const char* const kTestDevices[] = {
    "3f1c9a7e52b04d6f8a2e71c09b5d4e36",
    "a84e0d2c6f9b4173b5e8c2d1f07a9e54",
    "5d27b6e1a3c84f09926e4b7d1c0f8a3b",
    "e9036f4ab1d27c58a4f6e2b9d0c71835",
};

constexpr glm::vec4 kStrip{0.05f, 0.06f, 0.1f, 0.94f};
constexpr glm::vec4 kTag{1.0f, 0.86f, 0.3f, 1};

// The sorting order is set on a canvas, so the banner and the full-screen advert each need their
// own to lie at different depths.
lf::SceneObject& CanvasOf(lf::SceneObject& root, const char* name, int order) {
    lf::SceneObject& o = root.engine().CreateObject(name, &root.transform());
    // Scaled as the hub's overlay is, so the banner keeps its place under the HUD.
    UiKit::ScreenCanvas(o).sortingOrder = order;
    o.Add<lf::LayoutRect>();
    return o;
}

void BuildBanner(lf::SceneObject& root, AdvertDisplay& display) {
    lf::SceneObject& canvas = CanvasOf(root, "BannerCanvas", kBannerSortingOrder);
    lf::SceneObject& strip = Element(canvas, "Banner", {0.5f, 0}, {0, 0}, {0, kBannerHeight});
    strip.Add<lf::UiImage>().color = kStrip;
    lf::SceneObject& edge = Element(strip, "Accent", {0.5f, 1}, {0, 0}, {0, 3});
    // Anchors from 0 to 1 stretch the line along the strip's whole top edge; its size then only
    // has to give the 3 units of height.
    edge.Find<lf::LayoutRect>()->SetAnchors({0, 1}, {1, 1});
    display.bannerAccent = edge.Add<lf::UiImage>();
    display.bannerAccent->catchesTouches = false;
    lf::SceneObject& tag = Element(strip, "AdTag", {0, 0.5f}, {26, 0}, {36, 22});
    tag.Add<lf::UiImage>().color = kTag;
    Label(tag, "Text", "AD", 16, {0, 0}, {36, 22}, {0.1f, 0.1f, 0.1f, 1});
    lf::SceneObject& picture = Element(strip, "Picture", {0, 0.5f}, {82, 0}, {56, 34});
    display.bannerPicture = picture.Add<lf::UiRawImage>();
    display.bannerPicture->catchesTouches = false;
    // The words sit in the middle of the strip, clear of the screen's corners.
    display.bannerHeading = Label(strip, "Heading", "", 22, {-200, 0}, {420, 34}, Palette::uiTitle,
                                  lf::TextAnchor::MiddleRight);
    // Heading and body meet near the middle: the heading, 420 wide round -200, ends at 10, and the
    // body, 460 wide round 250, begins at 20. Right-aligned and left-aligned text thus keep a gap
    // of 10 units.
    display.bannerBody = Label(strip, "Body", "", 20, {250, 0}, {460, 34}, Palette::uiText,
                               lf::TextAnchor::MiddleLeft);
    lf::SceneObject& act = Element(strip, "Action", {1, 0.5f}, {-80, 0}, {130, 30});
    // The face is made at the element's own 130 by 30, so change both sizes together or the
    // picture is stretched.
    act.Add<lf::UiRawImage>().texture = UiKit::ButtonFace(Palette::uiGood, false, {130, 30});
    display.bannerAction = Label(act, "Label", "", 16, {0, 0}, {130, 30}, Palette::uiText);
    display.banner = strip;
    display.bannerHeight = kBannerHeight;
    strip.SetActiveFlag(false);
}

void BuildFullScreen(lf::SceneObject& root, AdvertDisplay& display) {
    lf::SceneObject& canvas = CanvasOf(root, "AdvertCanvas", kFullScreenSortingOrder);
    lf::SceneObject& panel = UiKit::Dim(canvas, "FullScreenAdvert");
    panel.Find<lf::UiImage>()->color = {0.0f, 0.0f, 0.02f, 0.86f};
    lf::SceneObject& card = Element(panel, "Card", {0.5f, 0.5f}, {0, 0}, {900, 560});
    card.Add<lf::UiRawImage>().texture = UiKit::RoundedRect(
        900, 560, 30, Palette::uiPanelTop, Palette::uiPanelBottom, Palette::uiPanelEdge, 3);
    lf::SceneObject& band = Element(card, "Accent", {0.5f, 1}, {0, -12}, {860, 8});
    display.accent = band.Add<lf::UiImage>();
    display.accent->catchesTouches = false;
    display.kindLabel = Label(card, "Kind", "", 20, {-320, 240}, {220, 30}, Palette::uiSoftText,
                              lf::TextAnchor::MiddleLeft);
    lf::SceneObject& picture = Element(card, "Picture", {0.5f, 0.5f}, {0, 40}, {300, 170});
    display.picture = picture.Add<lf::UiRawImage>();
    display.picture->catchesTouches = false;
    display.heading = Label(card, "Heading", "", 40, {0, 186}, {820, 56}, Palette::uiTitle);
    display.body = Label(card, "Body", "", 28, {0, -90}, {820, 80}, Palette::uiText);
    lf::SceneObject& act = UiKit::Button(card, "Action", "", {0, -185}, {440, 76}, Palette::uiGood);
    // Relies on UiKit::Button naming its text child "Label". The result is dereferenced at once,
    // here and for the close button, so a rename there has to be followed in both places.
    display.action = *act.transform().Find("Label")->object().Find<lf::UiText>();
    // The timer, 260 wide round 110, ends at 240. The close button, 170 wide and centred 105 in
    // from the card's right edge at 450, begins at 260, so 20 units stay free between them.
    display.timer = Label(card, "Timer", "", 24, {110, 240}, {260, 30}, Palette::uiSoftText,
                          lf::TextAnchor::MiddleRight);
    lf::SceneObject& bar = Element(card, "Progress", {0.5f, 0}, {0, 28}, {820, 12});
    bar.Add<lf::UiImage>().color = {1, 1, 1, 0.15f};
    lf::SceneObject& fill = UiKit::Fill(bar, "Fill");
    fill.Add<lf::UiImage>().color = {Palette::uiPrimary, 1};
    display.progress = bar;
    display.progressFill = *fill.Find<lf::LayoutRect>();
    // In the card's top-right corner, where a phone network puts its close button.
    lf::SceneObject& close =
        UiKit::Button(card, "CloseButton", "", {-105, -50}, {170, 56}, Palette::uiQuiet, {1, 1});
    display.closeLabel = *close.transform().Find("Label")->object().Find<lf::UiText>();
    display.closeButton = close;
    display.card = card;
    display.fullScreen = panel;
    panel.SetActiveFlag(false);
}

void Build(lf::SceneObject& root) {
    auto& manager = root.Add<LocalAdManager>();
    manager.bannerPos = BannerPos::LowerCenter;
    manager.dur_btw_ads = kSecondsBetweenInterstitials;
    manager.deletePrefs = false;
    for (const char* device : kTestDevices) manager.testDevices.emplace_back(device);
    // The display has to exist before the two builders run, because they write their references
    // into it. Picture is handed over as a function, so images can be asked for by name.
    auto& display = root.Add<AdvertDisplay>();
    display.pictures = Picture;
    BuildBanner(root, display);
    BuildFullScreen(root, display);
}

// A round "AD" sign struck through: adverts gone.
std::shared_ptr<const lf::Image> NoAds() {
    // The red test comes first so that the bar crosses the white disc. The centre has dx + dy = 0
    // and is red; (0.5, 0.5) has a sum of 1 and r of about 0.71, so it is white; at r = 0.97
    // nothing matches and the pixel stays clear.
    return UiKit::RoundPicture(160, [](float dx, float dy, float r) {
        const bool ring = r > 0.78f && r < 0.95f;
        const bool bar = std::abs(dx + dy) < 0.16f && r < 0.9f;
        const glm::vec3 red = Palette::uiDanger;
        if (ring || bar) return glm::vec4(red, 1);
        if (r < 0.78f) return glm::vec4(1, 1, 1, 0.92f);
        return glm::vec4(0);
    });
}

}  // namespace

std::shared_ptr<const lf::Image> Picture(const std::string& name) {
    // The length is tested first, so name[3] exists. "gun4" gives '4' - '0' = 4, while "gun8" and
    // "gun10" match nothing below either and end as null.
    if (name.size() == 4 && name.starts_with("gun") && name[3] >= '1' && name[3] <= '7')
        return ShopPictures::GunSilhouette(name[3] - '0');
    if (name == "coins") return ControlPictures::CoinStack(4);
    if (name == "aim") return ControlPictures::DragToAim();
    if (name == "fire") return ControlPictures::HoldToFire();
    if (name == "wave") return ControlPictures::SurviveTheWave();
    if (name == "map")
        return ShopPictures::MapSheet(300, 170,
                                      {{0.08f, 0.2f}, {0.35f, 0.7f}, {0.6f, 0.35f}, {0.92f, 0.8f}});
    if (name == "noads") return NoAds();
    return nullptr;
}

const lf::Template& Manager() {
    // A local static is built once, at the first call, so callers share one template and the
    // returned reference outlives the call.
    static const lf::Template prefab("AdManager", Build);
    return prefab;
}

}  // namespace AdvertTemplates
