#include "scenes/MenuScenes.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/WarmUpLooks.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/settings/Settings.h"
#include "platform/store/PurchaseService.h"
#include "presentation/ShaderDatabase.h"
#include "scenes/AdvertTemplates.h"
#include "scenes/ControlPictures.h"
#include "scenes/HubCanvas.h"
#include "scenes/MenuButtons.h"
#include "scenes/PromoTemplates.h"
#include "scenes/PurchaseTemplates.h"
#include "scenes/RoadTemplate.h"
#include "scenes/SoundPlayers.h"
#include "scenes/UiKit.h"
#include "scenes/VehicleTemplates.h"
#include "state/StoredKeys.h"
#include "ui/menus/ButtonNumbers.h"
#include "ui/menus/ButtonResponder.h"
#include "ui/menus/EscapeTarget.h"
#include "ui/widgets/AkTextUpdater.h"
#include "ui/widgets/RemoveAdsButton.h"
#include "ui/widgets/RewardVideoButton.h"

namespace {

// The store catalogue's advert-removal product (data/store.json) and the cash a watched
// rewarded video pays.
constexpr int kRemoveAdsProduct = 5;
constexpr int kRewardVideoCash = 500;
// Full-screen cards sit this far above the middle, so on a wide screen (a shorter canvas)
// their bottom row of buttons stays clear of the advert banner.
constexpr float kCardLift = 20;

// The player's pickup on the road, with its own gun on the mount.
lf::SceneObject& RoadBackdrop(lf::Engine& engine, glm::vec3 camera, glm::vec3 lookAt) {
    engine.Spawn(RoadTemplate::Template(), {0, 0, -40});
    lf::SceneObject& pickup =
        engine.Spawn(VehicleTemplates::PlayerPickup(), {1, 0, 0}, lf::EulerToQuat({0, 20, 0}));
    VehicleTemplates::MountOnlyGun(pickup,
                                   engine.Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 1));
    lf::SceneObject& sun = engine.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({45, 140, 0});
    sun.Add<lf::Light>();
    lf::SceneObject& cam = engine.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition(camera);
    cam.transform().LookAt(lookAt);
    cam.Add<lf::Camera>().fieldOfView = 50;
    return cam;
}

lf::SceneObject& PageCanvas(lf::Engine& engine, const char* name) {
    lf::SceneObject& canvas = engine.CreateObject(name);
    UiKit::ScreenCanvas(canvas);
    canvas.Add<lf::LayoutRect>();
    return canvas;
}

// One step of the help page: a picture of the control and what it does.
void HelpStep(lf::SceneObject& card, float x, UiKit::Picture picture, const char* heading,
              const char* body) {
    lf::SceneObject& image =
        UiKit::Element(card, std::string(heading) + "Picture", {0.5f, 0.5f}, {x, 60}, {220, 220});
    auto& raw = image.Add<lf::UiRawImage>();
    raw.texture = std::move(picture);
    raw.catchesTouches = false;
    UiKit::Label(card, std::string(heading) + "Heading", heading, 32, {x, -88}, {340, 44},
                 Palette::uiTitle);
    UiKit::Label(card, std::string(heading) + "Text", body, 22, {x, -148}, {360, 80},
                 Palette::uiText)
        .horizontalWrap = false;
}

}  // namespace

void KeptObjects(lf::Engine& engine) {
    engine.Spawn(HubCanvas::Template());
    engine.Spawn(SoundPlayers::Music());
    engine.Spawn(SoundPlayers::InterfaceSounds());
    engine.Spawn(PurchaseTemplates::Bridge());
    engine.Spawn(PurchaseTemplates::Manager());
    engine.Spawn(AdvertTemplates::Manager());
}

void BuildMainMenuScene(lf::Engine& engine, const PromoConfig& promo) {
    KeptObjects(engine);
    lf::SceneObject& camera = RoadBackdrop(engine, {-5.5f, 3.2f, 8.5f}, {0.4f, 2.3f, 0});
    // The game opens here: every shading program is made ready behind a black cover, so no
    // later scene stalls on its first frame.
    camera.Add<ShaderDatabase>().shaders = WarmUpLooks::All();
    PromoTemplates::InSceneDisplay(PageCanvas(engine, "PromoDisplayCanvas"), promo);
}

void BuildHelpScene(lf::Engine& engine) {
    KeptObjects(engine);
    RoadBackdrop(engine, {6.5f, 4.0f, 9.5f}, {0.4f, 1.8f, 0});
    lf::SceneObject& canvas = PageCanvas(engine, "HelpCanvas");
    UiKit::Dim(canvas, "Dim");
    lf::SceneObject& card = UiKit::Card(canvas, "Card", {0, kCardLift}, {1160, 600}, "HOW TO PLAY");
    // Each line is a phrase of its own and fits its column whole.
    HelpStep(card, -380, ControlPictures::DragToAim(), "AIM",
             "Drag a finger or the mouse\nto turn the gun.");
    HelpStep(card, 0, ControlPictures::HoldToFire(), "FIRE",
             "Hold the red button\nto keep shooting.");
    HelpStep(card, 380, ControlPictures::SurviveTheWave(), "SURVIVE",
             "Wreck every car of the wave\nbefore it wrecks you.");
    lf::SceneObject& back =
        UiKit::Button(card, "BackButton", "BACK", {0, -250}, {300, 76}, Palette::uiPrimary);
    Numbered(back, MenuButton::backToMenu);
    back.Add<EscapeTarget>();
}

void BuildCashShopScene(lf::Engine& engine) {
    KeptObjects(engine);
    RoadBackdrop(engine, {-6.0f, 3.6f, 9.0f}, {0.6f, 1.8f, 0});
    lf::SceneObject& canvas = PageCanvas(engine, "CashShopCanvas");
    UiKit::Dim(canvas, "Dim");
    lf::SceneObject& card = UiKit::Card(canvas, "Card", {0, kCardLift}, {1160, 600}, "CASH SHOP");
    // Pack n shows the hub's offer n ("cash - $ price") and buys it through the store; a tile
    // only for a product the store's catalogue holds.
    static constexpr const char* kPackNames[] = {"HANDFUL", "STACK", "CRATE", "VAULT"};
    const int packs = std::min(4, engine.Get<lf::PurchaseService>().catalogue().size());
    if (packs == 0)
        UiKit::Label(card, "NoPacks", "No cash packs are on sale just now.", 26, {0, 10}, {900, 40},
                     Palette::uiText);
    for (int pack = 1; pack <= packs; ++pack) {
        // Centred in the card, however many there are.
        const float x = 280.0f * (static_cast<float>(pack) - 0.5f * static_cast<float>(packs + 1));
        const std::string name = "Pack" + std::to_string(pack);
        lf::SceneObject& tile = UiKit::Element(card, name, {0.5f, 0.5f}, {x, 10}, {250, 330});
        tile.Add<lf::UiRawImage>().texture = UiKit::RoundedRect(
            250, 330, 22, Palette::uiTileTop, Palette::uiTileBottom, {1, 1, 1, 0.2f}, 2);
        UiKit::Label(tile, name + "Name", kPackNames[pack - 1], 30, {0, 120}, {230, 44},
                     Palette::uiTitle);
        lf::SceneObject& coins =
            UiKit::Element(tile, name + "Coins", {0.5f, 0.5f}, {0, 30}, {110, 110});
        coins.Add<lf::UiRawImage>().texture = ControlPictures::CoinStack(pack);
        lf::UiText& offer =
            UiKit::Label(tile, name + "Offer", "", 22, {0, -60}, {230, 40}, Palette::uiText);
        offer.object().Add<AkTextUpdater>().number = 6 + pack;
        lf::SceneObject& buy =
            UiKit::Button(tile, name + "Buy", "BUY", {0, -125}, {180, 60}, Palette::uiPrimary);
        Numbered(buy, MenuButton::cashPack1 + pack - 1);
    }
    UiKit::Label(card, "Note", "Purchases here are pretend: nothing is ever charged.", 20,
                 {0, -205}, {900, 30}, Palette::uiSoftText);
    lf::SceneObject& back =
        UiKit::Button(card, "BackButton", "BACK", {0, -255}, {300, 64}, Palette::uiSecondary);
    Numbered(back, MenuButton::gunShop);
    back.Add<EscapeTarget>();
    // Either side of the way back: adverts gone for good, and cash for watching a video.
    lf::SceneObject& noAds = UiKit::Button(card, "RemoveAdsButton", "REMOVE ADS", {-390, -255},
                                           {300, 64}, Palette::uiDanger);
    auto& removal = noAds.Add<RemoveAdsButton>();
    removal.product = kRemoveAdsProduct;
    removal.label = *noAds.transform().Find("Label")->object().Find<lf::UiText>();
    PressedLook(removal);
    lf::SceneObject& video =
        UiKit::Button(card, "RewardVideoButton", "", {390, -255}, {300, 64}, Palette::uiGood);
    auto& reward = video.Add<RewardVideoButton>();
    reward.rewardCash = kRewardVideoCash;
    reward.label = *video.transform().Find("Label")->object().Find<lf::UiText>();
    PressedLook(reward);
}

void BuildMenuScene(lf::Engine& engine, const PromoConfig& promo) {
    // The old name of the main menu: the same screen.
    BuildMainMenuScene(engine, promo);
}
