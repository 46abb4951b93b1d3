/*
 * Builds the gun shop: a lit showroom with the guns on a stand, and a canvas over it with the top
 * bar, gun list, stat panel, price tag and pop-ups. Build puts one GunSelection on the canvas
 * first, and the builders then store the widgets they make in its fields, which is how the shop's
 * logic reaches them. Several of those fields are lists matched by position, so the order of the
 * pushes matters. The painted pictures live in one static ShopArt, which can be started early and
 * is read through Art().
 */
#include "scenes/GunShopScene.h"

#include <array>
#include <string>

#include "content/GunNames.h"
#include "content/MadeAhead.h"
#include "content/ModelKit.h"
#include "content/Palette.h"
#include "content/ShopPictures.h"
#include "monetisation/BannerHiddenHere.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiScrollbar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "presentation/WidthInView.h"
#include "scenes/AdvertTemplates.h"
#include "scenes/GunTemplates.h"
#include "scenes/HubCanvas.h"
#include "scenes/ShopUi.h"
#include "scenes/StageLights.h"
#include "scenes/UiKit.h"
#include "shop/GunListScroll.h"
#include "shop/GunSelection.h"
#include "ui/menus/ButtonNumbers.h"
#include "ui/menus/EscapeTarget.h"
#include "ui/menus/NewButtonResponder.h"
#include "ui/menus/ShowroomButton.h"
#include "ui/widgets/BarWithinTrack.h"
#include "ui/widgets/ShownWithPanels.h"
#include "weapons/BulletInfo.h"
#include "weapons/ObjectRotater.h"

namespace {
using namespace ShopUi;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// The shop's own catalogue: display names, in gun order.
const std::vector<std::string>& kGunNames = GunNames::All();

constexpr vec4 kPanel{0.06f, 0.07f, 0.1f, 0.82f};
constexpr vec4 kGold{1.0f, 0.8f, 0.25f, 1};
// The button colours carry no alpha; it is added where they are used, as in {kGreen, 1}.
constexpr vec3 kGreen{0.2f, 0.62f, 0.25f};
constexpr vec3 kBlue{0.16f, 0.36f, 0.66f};
constexpr vec3 kRed{0.66f, 0.2f, 0.16f};
constexpr vec3 kGrey{0.32f, 0.34f, 0.38f};

// Multiplies red, green and blue and leaves alpha alone, so the outline stays the same. With {1,
// 0.8, 0.3} a white pixel becomes 255, 204, 76. Nothing clamps the product, so the factors must
// stay within 0 to 1 to fit a byte. The source picture is not changed.
std::shared_ptr<const lf::Image> Tint(std::shared_ptr<const lf::Image> picture, vec3 rgb) {
    auto copy = std::make_shared<lf::Image>(*picture);
    for (std::size_t i = 0; i + 3 < copy->rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            copy->rgba[i + static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(copy->rgba[i + static_cast<std::size_t>(c)] * rgb[c]);
    return copy;
}

// The shop's pictures are the same on every visit: painted once and kept, so a visit
// paints and uploads none of them again. The gun silhouettes take the better part of a
// first visit's load to paint, so they are painted ahead.
struct ShopArt {
    std::shared_ptr<const lf::Image> coin, tileFace, frame, lock;
    // Both arrays hold gun n at n - 1. The gold set has a picture for gun 1 too, though the list
    // below hands on only those from gun 2.
    std::array<std::shared_ptr<const lf::Image>, GunTable::kGunCount> guns, goldGuns;
};

// StartPaintingGunShop and Art() both go through this one static, so a picture set started at
// launch is the one the shop later shows. The painter may run away from the main thread, so it
// writes only to its own `made` and must not touch the engine or the scene.
MadeAhead<ShopArt>& PaintedArt() {
    static MadeAhead<ShopArt> art([] {
        ShopArt made;
        made.coin = ShopPictures::Disc({1.0f, 0.78f, 0.2f}, 0.14f);
        // A dark face, so the selected, owned and locked tints stay behind white text.
        auto tileFace = std::make_shared<lf::Image>();
        tileFace->width = 4;
        tileFace->height = 32;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 4; ++x) {
                // Falls from 120 in the first row to 58 in the last (120 - 31 * 2), so it stays
                // within a byte. A taller face would need a smaller step: past row 60 the value
                // would go below zero.
                auto shade = static_cast<std::uint8_t>(120 - y * 2);
                tileFace->rgba.insert(tileFace->rgba.end(), {shade, shade, shade, 255});
            }
        made.tileFace = tileFace;
        auto frame = std::make_shared<lf::Image>();
        frame->width = 128;
        frame->height = 48;
        // Starts fully transparent, and only a border three pixels wide is painted below, so the
        // tile shows through the middle. The border covers columns 0 to 2 and 125 to 127, and rows
        // 0 to 2 and 45 to 47.
        frame->rgba.assign(128 * 48 * 4, 0);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 128; ++x)
                if (x < 3 || y < 3 || x >= 125 || y >= 45) {
                    std::uint8_t* p = &frame->rgba[static_cast<std::size_t>((y * 128 + x) * 4)];
                    p[0] = 255, p[1] = 225, p[2] = 40, p[3] = 255;
                }
        made.frame = frame;
        made.lock = ShopPictures::Padlock();
        for (int n = 1; n <= GunTable::kGunCount; ++n) {
            const auto k = static_cast<std::size_t>(n - 1);
            made.guns[k] = ShopPictures::GunSilhouette(n);
            made.goldGuns[k] = Tint(ShopPictures::GunSilhouette(n), {1.0f, 0.8f, 0.3f});
        }
        return made;
    });
    return art;
}

const ShopArt& Art() {
    return PaintedArt().Get();
}

// Sets the scene's look, then builds the room, the stand with its gun models, the lights and the
// camera. The look is changed in the renderer's own settings, which scene registration resets
// before each build, so only what differs from the default has to be set here.
void Showroom(lf::Engine& engine, GunSelection& shop) {
    lf::RenderSettings& look = engine.Get<lf::Renderer>().settings();
    look.fog = false;
    look.skyTop = {0.05f, 0.06f, 0.09f};
    look.skyHorizon = {0.16f, 0.15f, 0.17f};
    look.skyGround = {0.08f, 0.08f, 0.09f};
    look.ambientSky = {0.42f, 0.44f, 0.5f};
    look.ambientGround = {0.2f, 0.18f, 0.16f};

    lf::SceneObject& room = engine.CreateObject("Showroom");
    using namespace ModelKit;
    // The floor's centre lies half its thickness below zero, which puts its upper face at height
    // 0, where the plinth begins.
    Part(room, "Floor", UnitBox(), Paint({0.16f, 0.16f, 0.18f}), {0, -0.05f, 0}, {30, 0.1f, 30});
    Part(room, "BackWall", UnitBox(), Paint({0.2f, 0.19f, 0.22f}), {0, 4, 7}, {30, 8, 0.2f});
    for (float x : {-6.0f, -3.0f, 3.0f, 6.0f})
        Part(room, "Rack", UnitBox(), Paint({0.3f, 0.26f, 0.2f}), {x, 2.2f, 6.8f},
             {2.2f, 0.12f, 0.5f});
    Part(room, "Plinth", UnitCylinder(32), Paint({0.12f, 0.12f, 0.14f}, false), {0, 0.25f, 0},
         {3.2f, 0.5f, 3.2f});
    Part(room, "PlinthRim", UnitCylinder(32), Glow({1.0f, 0.7f, 0.25f}), {0, 0.42f, 0},
         {3.3f, 0.05f, 3.3f});

    // The plinth is 0.5 high around a centre at 0.25, so its top is at 0.5 and the stand's origin
    // sits 0.05 above it.
    lf::SceneObject& stand = Group(room, "gunsParent", {0, 0.55f, 0});
    stand.Add<lf::BoxCollider>().size = {3.2f, 2.0f, 3.2f};
    stand.Add<ObjectRotater>().speed = 25;
    GunTemplates::BuildShowroomModels(stand);
    // Scales the models that are children at this moment, so it has to come after
    // BuildShowroomModels; a model added later would keep its own size. Scaling the children
    // rather than the stand leaves the collider's size as given.
    for (int i = 0; i < stand.transform().childCount(); ++i)
        stand.transform().GetChild(i)->SetLocalScale(vec3(1.25f));
    shop.gunsParent = stand;

    AddStageLights(engine, {{"KeyLight", {40, 150, 0}, {1.0f, 0.93f, 0.82f}, 1.15f},
                            {"RimLight", {20, -30, 0}, {0.55f, 0.7f, 1.0f}, 0.7f}});

    lf::SceneObject& cam = engine.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0.3f, 2.9f, -7.2f});
    cam.transform().LookAt({0.3f, 0.9f, 0});
    // The camera and WidthInView are given the same 42; change them together.
    cam.Add<lf::Camera>().fieldOfView = 42;
    cam.Add<WidthInView>().framedFieldOfView = 42;
}

// The offset of -38 is half the height of 76, so the bar's upper edge meets the top of the canvas.
void TopBar(lf::SceneObject& canvas, GunSelection& shop) {
    auto& bar = Panel(canvas, "TopBar", {0.5f, 1}, {0, -38}, {0, 76}, {0.03f, 0.04f, 0.06f, 0.9f});
    auto& rect = *bar.object().Find<lf::LayoutRect>();
    // Spreads the anchors over the full width. With a width of 0 in the size above, the bar is
    // then as wide as the canvas, whatever the screen's shape.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    Label(bar.object(), "Title", "GUN SHOP", 40, {0.5f, 0.5f}, {0, 0}, {400, 70}).color = kGold;
    shop.levelName = Label(bar.object(), "levelName", "Level : 1", 30, {0, 0.5f}, {150, 0},
                           {260, 60}, lf::TextAnchor::MiddleLeft);
    // Replaces the 150 given above. A 260 wide label centred on 160 starts 30 units from the bar's
    // left end.
    shop.levelName->object().Find<lf::LayoutRect>()->anchorOffset.x = 160;
    // The coin spans 272 to 228 units from the right end and the balance starts at 220, which
    // leaves a gap of 8 between them.
    auto& coin = Rect(bar.object(), "Coin", {1, 0.5f}, {-250, 0}, {44, 44}).Add<lf::UiRawImage>();
    coin.texture = Art().coin;
    coin.catchesTouches = false;
    shop.label_availableBalance = Label(bar.object(), "label_availableBalance", "0", 36, {1, 0.5f},
                                        {-120, 0}, {200, 60}, lf::TextAnchor::MiddleLeft, kGold);
}

// Makes one tile per gun inside a scrolling column and fills GunSelection's lists as it goes.
// Those for tile faces, bullet data, bullet labels and highlights get an entry for every gun, so
// gun n is at n - 1. The lock marks and gold pictures begin with gun 2, so there gun n is at n -
// 2. Adding or skipping a push for one gun would shift all the guns after it.
void GunList(lf::SceneObject& canvas, GunSelection& shop, const GunTable& guns) {
    constexpr float kTile = 100;
    // The window is five tiles high (500) and the column seven (700). The same 5 and 7 return in
    // the scrollbar's size and in visibleTiles, so a change to the number of tiles has to reach
    // all of them.
    lf::SceneObject& window = Rect(canvas, "scrolRect", {0, 0.5f}, {165, -20}, {270, kTile * 5});
    lf::SceneObject& column = Rect(window, "Content", {0.5f, 1}, {0, 0}, {270, kTile * 7});
    // Hangs the column by its top edge, so offset 0 lines its first tile up with the top of the
    // window.
    column.Find<lf::LayoutRect>()->pivot = {0.5f, 1};
    const ShopArt& art = Art();
    for (int n = 1; n <= GunTable::kGunCount; ++n) {
        const GunRow& row = guns.Row(n);
        // Tile centres lie at -50, -150, -250 and so on, and a height of 92 leaves 8 units between
        // neighbours. The button number is the gun's own number, counted from 1. The caption is
        // empty because the tile gets separate labels for its name and count.
        lf::SceneObject& tile =
            Button(column, "", n, {0.5f, 1}, {0, -kTile * (static_cast<float>(n) - 0.5f)},
                   {254, kTile - 8}, vec3(1));
        tile.name = "Tile" + std::to_string(n);
        auto* face = tile.Find<lf::UiImage>();
        face->sprite = art.tileFace;
        shop.imageColorArray.push_back(face);
        auto& picture = Rect(tile, "GunImage", {0, 0.5f}, {62, 6}, {110, 55}).Add<lf::UiRawImage>();
        picture.texture = art.guns[static_cast<std::size_t>(n - 1)];
        picture.color = {0.92f, 0.94f, 1.0f, 1};
        picture.catchesTouches = false;
        // Copies the table's figures onto the picture's object, where GunSelection finds them
        // through bulletInfoGunImg.
        auto& info = picture.object().Add<BulletInfo>();
        info.damagePerShot = row.damagePerShot;
        info.reloadDur = row.reloadDur;
        info.fireRate = row.fireRate;
        info.clipSize = row.clipSize;
        info.clipPack = row.clipPack;
        info.clipPrize = row.clipPrize;
        shop.bulletInfoGunImg.push_back(&info);
        Label(tile, "Name", kGunNames[static_cast<std::size_t>(n - 1)], 17, {0.5f, 1}, {0, -14},
              {240, 24});
        shop.label_availableBullets.push_back(Label(tile, "Bullets", "", 26, {1, 0.5f}, {-62, -6},
                                                    {110, 34}, lf::TextAnchor::MiddleRight));
        // What the number is: an owned gun's bullets, or a locked gun's price, told by the
        // lock mark that goes when the gun is bought.
        auto caption = [&](lf::SceneObject& parent, const char* name, const char* text,
                           glm::vec2 at) -> lf::SceneObject& {
            return Label(parent, name, text, 13, {1, 0.5f}, at, {110, 16},
                         lf::TextAnchor::MiddleRight, {0.78f, 0.8f, 0.86f, 1})
                .object();
        };
        lf::SceneObject& bulletsCaption = caption(tile, "BulletsCaption", "BULLETS", {-62, -32});
        // The first gun gets no lock mark and no price caption, so its tile reads BULLETS
        // throughout.
        if (n >= 2) {
            auto& mark = Rect(tile, "Lock", {0, 0.5f}, {136, -6}, {30, 30}).Add<lf::UiRawImage>();
            mark.texture = art.lock;
            mark.catchesTouches = false;
            shop.gunsLockImages.push_back(&mark);
            // Two watchers follow the same lock mark in opposite senses: the price caption goes
            // with the mark, and the bullets caption goes with its absence. Both captions sit at
            // the same spot, so they would overprint each other if one watcher were dropped.
            auto& locked = tile.Add<ShownWithPanels>();
            locked.target = caption(tile, "PriceCaption", "PRICE", {-62, -32});
            locked.panels = {mark.object()};
            auto& owned = tile.Add<ShownWithPanels>();
            owned.target = bulletsCaption;
            owned.panels = {mark.object()};
            owned.whilePanelsHidden = true;
        }
        // The 128 by 48 frame is stretched over the 254 by 92 tile, so its three-pixel border
        // comes out about 6 units thick.
        auto& glow =
            Rect(tile, "Highlight", {0.5f, 0.5f}, {0, 0}, {254, kTile - 8}).Add<lf::UiRawImage>();
        glow.texture = art.frame;
        glow.catchesTouches = false;
        shop.highlighterImage.push_back(&glow);
        if (n >= 2)
            shop.consumableGunImages.push_back(art.goldGuns[static_cast<std::size_t>(n - 1)]);
    }

    auto& track = Panel(canvas, "scrollBar", {0, 0.5f}, {312, -20}, {12, kTile * 5},
                        {0.1f, 0.1f, 0.12f, 0.8f});
    lf::SceneObject& handle = Rect(track.object(), "Handle", {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle.Add<lf::UiImage>().color = {0.85f, 0.7f, 0.3f, 1};
    auto& bar = track.object().Add<lf::UiScrollbar>();
    bar.SetDirection(lf::UiScrollbar::Direction::BottomToTop);
    bar.SetHandleRect(handle.Find<lf::LayoutRect>());
    // The handle's share of the track is the share of the column in view: five tiles out of seven.
    bar.SetSize(5.0f / 7.0f);
    // With the bar running from bottom to top, 1 is the upper end, which matches a column that
    // starts at its first tile.
    bar.SetValue(1);
    shop.scrollBar = &bar;

    auto& scroller = window.Add<GunListScroll>();
    scroller.content = column.Find<lf::LayoutRect>();
    // Scroller and bar have to share the tile height and counts used above, or the list would stop
    // between tiles or short of its end.
    scroller.scrollBar = &bar;
    scroller.tileHeight = kTile;
    scroller.visibleTiles = 5;
    shop.scrolRect = &scroller;
}

// Makes a row of caption, track, measure and fill, and returns the measure's rect, not the visible
// fill's. The measure has no image, so the shop can stretch it past the track without anything
// showing there. The caption also names the row's objects, so each row needs its own.
lf::LayoutRect& StatBar(lf::SceneObject& panel, const char* caption, float y) {
    Label(panel, caption, caption, 20, {0, 1}, {80, y}, {140, 28}, lf::TextAnchor::MiddleLeft,
          {0.8f, 0.82f, 0.9f, 1});
    auto& track = Panel(panel, std::string(caption) + "Track", {0, 1}, {250, y}, {200, 14},
                        {0.2f, 0.21f, 0.25f, 1});
    // The shop sizes the measure by the stat; the fill drawn over the track follows it up
    // to the track's end.
    lf::SceneObject& measure =
        Rect(panel, std::string(caption) + "Measure", {0, 1}, {150, y}, {200, 14});
    auto& rect = *measure.Find<lf::LayoutRect>();
    // The track is 200 wide around x = 250, so it starts at 150. Measure and fill are placed at
    // 150 and pivot on their left edge, so they start level with the track and grow to the right.
    rect.pivot = {0, 0.5f};
    lf::SceneObject& fill = Rect(panel, std::string(caption) + "Fill", {0, 1}, {150, y}, {200, 14});
    fill.Find<lf::LayoutRect>()->pivot = {0, 0.5f};
    fill.Add<lf::UiImage>().color = {1.0f, 0.68f, 0.18f, 1};
    auto& within = fill.Add<BarWithinTrack>();
    within.measure = rect;
    within.track = *track.object().Find<lf::LayoutRect>();
    return rect;
}

// Lays out the chosen gun's name, its four stat bars and the ammo box, and hands each part the
// shop updates to GunSelection. The texts left empty here are for it to fill.
void InfoPanel(lf::SceneObject& canvas, GunSelection& shop) {
    lf::SceneObject& panel =
        Panel(canvas, "InfoPanel", {1, 0.5f}, {-195, -20}, {370, 520}, kPanel).object();
    shop.label_selectedGunName = Label(panel, "label_selectedGunName", "", 30, {0.5f, 1}, {0, -32},
                                       {350, 44}, lf::TextAnchor::MiddleCenter, kGold);
    // The rows step down by 34. The last one's caption ends 198 units below the panel's top, just
    // above the low-ammo banner, which starts at 201.
    shop.rectTransform_Damage = StatBar(panel, "DAMAGE", -82);
    shop.rectTransform_clipPack = StatBar(panel, "CLIP", -116);
    shop.rectTransform_Reload = StatBar(panel, "RELOAD", -150);
    shop.rectTransform_FireRate = StatBar(panel, "FIRE RATE", -184);

    // Placed from the panel's bottom, the box covers 15 to 285 of its 520 units, so its top is 235
    // below the panel's top. The banner above ends at 231, which leaves only 4 units to spare if
    // either is resized.
    lf::SceneObject& ammo = Panel(panel, "image_BulletInFo", {0.5f, 0}, {0, 150}, {340, 270},
                                  {0.12f, 0.13f, 0.17f, 0.95f})
                                .object();
    shop.image_BulletInFo = ammo.Find<lf::UiImage>();
    shop.label_gunName = Label(ammo, "label_gunName", "", 20, {0, 1}, {90, -40}, {170, 60},
                               lf::TextAnchor::MiddleLeft, {0.8f, 0.82f, 0.9f, 1});
    shop.label_totalBullets = Label(ammo, "label_totalBullets", "", 22, {1, 1}, {-80, -50},
                                    {150, 90}, lf::TextAnchor::MiddleRight);
    shop.label_clipPack = Label(ammo, "label_clipPack", "", 24, {0.5f, 0.5f}, {0, -20}, {320, 64},
                                lf::TextAnchor::MiddleCenter, {0.75f, 1.0f, 0.7f, 1});
    lf::SceneObject& buy = Rect(ammo, "button_Buy", {0.5f, 0}, {0, 42}, {220, 58});
    auto& buyFace = buy.Add<lf::UiRawImage>();
    buyFace.color = {kGreen, 1};
    Label(buy, "Caption", "BUY BULLETS", 26, {0.5f, 0.5f}, {0, 0}, {220, 58});
    // The press is passed on as a number, while the shop holds the button's face separately
    // through button_Buy.
    buy.Add<NewButtonResponder>().buttonNumber = ShopButton::buyBullets;
    shop.button_Buy = &buyFace;

    // The low-ammo banner, between the stats and the ammo box; its line never wraps.
    lf::SceneObject& hint = Rect(panel, "indicator_BuyBullets", {0.5f, 1}, {0, -216}, {340, 30});
    auto& hintFace = hint.Add<lf::UiRawImage>();
    hintFace.color = {1.0f, 0.85f, 0.2f, 0.95f};
    hintFace.catchesTouches = false;
    lf::UiText& hintText =
        Label(hint, "Text", "LOW AMMO - BUY BULLETS!", 19, {0.5f, 0.5f}, {0, 0}, {330, 30});
    hintText.horizontalWrap = false;
    // With wrapping off, a line too long for the box is shrunk instead, down to size 12.
    hintText.bestFit = true;
    hintText.bestFitMinSize = 12;
    shop.indicator_BuyBullets = &hintFace;
    auto& low = Panel(ammo, "lowAmmoImage", {0.5f, 1}, {0, -4}, {340, 8}, {1.0f, 0.15f, 0.1f, 1});
    shop.lowAmmoImage = &low;
}

// The price tag of a locked gun, along the top of the showroom, above the gun on its stand.
void LockPanel(lf::SceneObject& canvas, GunSelection& shop) {
    // The parts share 540 units from the left: padlock 18 to 82, price and hint 97 to 247, button
    // 325 to 525. Longer price or hint text has about 78 units before it meets the button.
    lf::SceneObject& lock = Rect(canvas, "image_lock", {0.5f, 1}, {-25, -140}, {540, 96});
    auto& face = lock.Add<lf::UiRawImage>();
    face.color = {0.06f, 0.07f, 0.1f, 0.8f};
    face.catchesTouches = false;
    shop.image_lock = &face;
    auto& pad = Rect(lock, "Padlock", {0, 0.5f}, {50, 0}, {64, 64}).Add<lf::UiRawImage>();
    pad.texture = Art().lock;
    pad.catchesTouches = false;
    shop.label_unlockPrice = Label(lock, "label_unlockPrice", "", 34, {0, 0.5f}, {172, 18},
                                   {150, 42}, lf::TextAnchor::MiddleLeft, kGold);
    shop.label_buyInfo = Label(lock, "label_buyInfo", "", 15, {0, 0.5f}, {172, -22}, {150, 38},
                               lf::TextAnchor::MiddleLeft);
    Button(lock, "BUY GUN", ShopButton::buyGun, {1, 0.5f}, {-115, 0}, {200, 60}, kBlue, 26);
}

// Returns the bare box with its header and title; the caller adds the text and buttons. It is not
// hidden here and is not registered with the shop, so a new pop-up must also join the list at the
// end of Popups.
lf::SceneObject& Popup(lf::SceneObject& canvas, const std::string& name, const std::string& title) {
    lf::SceneObject& box =
        Panel(canvas, name, {0.5f, 0.5f}, {0, 0}, {640, 360}, {0.1f, 0.11f, 0.15f, 0.98f}).object();
    // Keeps a press on the box's empty parts from reaching what lies behind it.
    box.Find<lf::UiImage>()->catchesTouches = true;
    Panel(box, "Header", {0.5f, 1}, {0, -32}, {640, 64}, {0.75f, 0.55f, 0.12f, 1});
    Label(box, "Title", title, 32, {0.5f, 1}, {0, -32}, {600, 60});
    return box;
}

// The pop-up's button that Esc presses: its close, or its one harmless way on.
void Closes(lf::SceneObject& button) {
    // The dialog rank tells these apart from the MENU button's target, which keeps the default
    // rank and exists at the same time.
    button.Add<EscapeTarget>().rank = EscapeTarget::kDialog;
}

void Popups(lf::SceneObject& canvas, GunSelection& shop) {
    auto& dim = Panel(canvas, "image_Black", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 0, 0.7f});
    dim.object().Find<lf::LayoutRect>()->Stretch();
    // While the dimming sheet shows, it takes the presses meant for the shop's own buttons.
    dim.catchesTouches = true;
    shop.image_Black = &dim;

    lf::SceneObject& cash = Popup(canvas, "NotEnoughCash", "NOT ENOUGH CASH");
    // This pop-up has two bodies in the same place, one offering the cash shop and one without it,
    // and only one is meant to show at a time. No field of GunSelection is given them here, only
    // the box around them, so code that needs one has to look it up from the box. Keep their names
    // and their order.
    lf::SceneObject& withShop = Rect(cash, "shop", {0.5f, 0.5f}, {0, 0}, {640, 360});
    Label(withShop, "Text", "You need more cash for this gun.\nGet a cash pack in the cash shop.",
          26, {0.5f, 0.5f}, {0, 20}, {580, 120});
    Button(withShop, "CASH SHOP", ShopButton::cashShop, {0.5f, 0}, {-130, 60}, {220, 60}, kGreen);
    Closes(
        Button(withShop, "CLOSE", ShopButton::closePopUp, {0.5f, 0}, {130, 60}, {220, 60}, kGrey));
    lf::SceneObject& withoutShop = Rect(cash, "withOutShop", {0.5f, 0.5f}, {0, 0}, {640, 360});
    Label(withoutShop, "Text", "You need more cash for this gun.\nWin levels to earn it.", 26,
          {0.5f, 0.5f}, {0, 20}, {580, 120});
    Closes(Button(withoutShop, "OK", ShopButton::closePopUp, {0.5f, 0}, {0, 60}, {220, 60}, kGrey));

    lf::SceneObject& confirm = Popup(canvas, "ConfirmPurchase", "BUY THIS GUN?");
    Label(confirm, "Text", "The price is taken from your cash.", 26, {0.5f, 0.5f}, {0, 20},
          {580, 100});
    Button(confirm, "BUY", ShopButton::confirmBuyGun, {0.5f, 0}, {-130, 60}, {220, 60}, kGreen);
    // The closing buttons do not all share a number: this one, the cash pop-up's and the locked
    // one's each send a different value, so copying a button between pop-ups means checking its
    // number too.
    Closes(Button(confirm, "CANCEL", ShopButton::closePopUp13, {0.5f, 0}, {130, 60}, {220, 60},
                  kGrey));

    lf::SceneObject& chain = Popup(canvas, "UnlockFirst", "LOCKED");
    shop.discription = Label(chain, "discription", "", 28, {0.5f, 0.5f}, {0, 20}, {580, 120});
    Closes(Button(chain, "OK", ShopButton::closePopUp24, {0.5f, 0}, {0, 60}, {220, 60}, kGrey));

    lf::SceneObject& rescue = Popup(canvas, "Rescue", "OUT OF AMMO");
    Label(rescue, "Text", "No bullets and no cash left.\nTake 30 bullets to get back on the road.",
          26, {0.5f, 0.5f}, {0, 20}, {580, 120});
    // There is no plain close here, so Esc takes the bullets. The 30 in the texts is wording only;
    // the amount given is decided where the press is handled, and the two have to agree.
    Closes(Button(rescue, "TAKE 30", ShopButton::rescue, {0.5f, 0}, {-130, 60}, {220, 60}, kGreen));
    Button(rescue, "CASH SHOP", ShopButton::cashShop, {0.5f, 0}, {130, 60}, {220, 60}, kBlue);

    lf::SceneObject& offer = Popup(canvas, "UnlockOffer", "NEW GUN AVAILABLE");
    auto& picture =
        Rect(offer, "displayGun", {0, 0.5f}, {150, 10}, {240, 120}).Add<lf::UiRawImage>();
    picture.catchesTouches = false;
    Label(offer, "Text_Description", "", 26, {1, 0.5f}, {-170, 10}, {320, 150});
    Button(offer, "UNLOCK", ShopButton::confirmBuyGun22, {0.5f, 0}, {-130, 60}, {220, 60}, kGreen);
    Closes(Button(offer, "NOT NOW", ShopButton::declineUnlockOffer, {0.5f, 0}, {130, 60}, {220, 60},
                  kGrey));

    // The shop gets the pop-ups by position: 0 not enough cash, 1 confirm, 2 locked, 3 rescue, 4
    // offer. Add new ones at the end, so that these positions hold.
    for (lf::SceneObject* p : {&cash, &confirm, &chain, &rescue, &offer})
        shop.image_alerts.push_back(*p);
}

void Build(lf::Engine& engine, const GunTable& guns) {
    engine.Spawn(HubCanvas::Template());
    engine.Spawn(AdvertTemplates::Manager());
    lf::SceneObject& canvas = engine.CreateObject("ShopCanvas");
    UiKit::ScreenCanvas(canvas);
    canvas.Add<lf::LayoutRect>();
    // Has to exist before the builders below run, since each of them writes into it.
    auto& shop = canvas.Add<GunSelection>();
    shop.catalogueNames = kGunNames;
    // Ten entries of 0, of which the first kGunCount are then overwritten with the table's prices.
    // The count must not exceed ten, or the loop would write past the end.
    shop.cataloguePrices.assign(10, 0);
    for (int n = 1; n <= GunTable::kGunCount; ++n)
        shop.cataloguePrices[static_cast<std::size_t>(n - 1)] = guns.Row(n).gunPrice;
    Showroom(engine, shop);
    TopBar(canvas, shop);
    GunList(canvas, shop, guns);
    InfoPanel(canvas, shop);
    LockPanel(canvas, shop);
    // The shop's buttons take the bottom edge, where the advert banner would go.
    canvas.Add<BannerHiddenHere>();
    // Between the gun list and the info panel.
    Button(canvas, "MENU", ShopButton::mainMenu, {0.5f, 0}, {-200, 44}, {180, 60}, kGrey)
        .Add<EscapeTarget>();
    Button(canvas, "PLAY  >", ShopButton::levelMap, {0.5f, 0}, {100, 46}, {260, 70}, kGreen, 36);
    // Under the gun list: the way to the cash shop when the player is short of cash.
    Button(canvas, "CASH SHOP", ShopButton::cashShop, {0, 0}, {165, 44}, {220, 60}, kBlue);
    // Under the info panel: the garage, to see the gun on the pickup.
    Face(canvas, "GarageButton", "GARAGE", {1, 0}, {-195, 44}, {220, 60}, Palette::uiGarage)
        .Add<ShowroomButton>();
    // Comes after the other panels, so the dimming sheet and the boxes are later children of the
    // canvas than the things they cover.
    Popups(canvas, shop);
}
}  // namespace

void StartPaintingGunShop() {
    PaintedArt().Start();
}

// The table is only read during the build: prices and stats are copied into components, so the
// scene keeps no reference to it.
void BuildGunShopScene(lf::Engine& engine, const GunTable& guns) {
    Build(engine, guns);
}
