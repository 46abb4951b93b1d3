#include "scenes/AreaScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/MadeAhead.h"
#include "content/ShopPictures.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"
#include "platform/render/Camera.h"
#include "scenes/AdvertTemplates.h"
#include "scenes/HubCanvas.h"
#include "scenes/ShopUi.h"
#include "scenes/UiKit.h"
#include "shop/LevelsMap.h"
#include "shop/MapPlacement.h"
#include "ui/menus/EscapeTarget.h"

namespace {
using glm::vec2;

constexpr vec2 kSheet{3200, 720};  // wider than twice any screen's width in canvas units
constexpr int kTurnFrames = 32;

// Marker k's place on the sheet, from its middle: a winding road from left to right.
vec2 MarkerAt(int k) {
    float t = static_cast<float>(k) / (LevelsMap::kLevelCount - 1);
    return {-1160 + t * 2320, 150 * std::sin(t * 9.4f) - 20};
}

using Frames = std::vector<std::shared_ptr<const lf::Image>>;
struct MapArt {
    std::shared_ptr<const lf::Image> sheet;
    Frames star, core;  // the pointer's turn, a picture per step
};

// The sheet and the pointer's turn take half a second to paint, so they are painted ahead
// of the first visit.
MadeAhead<MapArt>& Art() {
    static MadeAhead<MapArt> art([] {
        MapArt made;
        std::vector<glm::vec2> road;
        for (int k = 0; k < LevelsMap::kLevelCount; ++k)
            road.push_back(MarkerAt(k) / kSheet + vec2(0.5f));
        made.sheet = ShopPictures::MapSheet(1600, 360, road);
        for (int i = 0; i < kTurnFrames; ++i) {
            float degrees = 360.0f * static_cast<float>(i) / kTurnFrames;
            made.star.push_back(ShopPictures::Pointer(degrees));
            made.core.push_back(ShopPictures::PointerCore(degrees));
        }
        return made;
    });
    return art;
}

std::shared_ptr<const lf::Image> Cleared() {
    // A white disc with a small dark tick at its upper right, clear of the level's number, so
    // the cleared tint turns it green.
    auto disc = ShopPictures::Disc({1, 1, 1}, 0.12f);
    auto img = std::make_shared<lf::Image>(*disc);
    img->id = lf::Image::NextId();  // a picture of its own, not the plain disc's
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            // The badge's own square, v up (the picture's rows run from the top).
            float u = ((x + 0.5f) / img->width - 0.52f) / 0.42f,
                  v = 1 - ((y + 0.5f) / img->height - 0.04f) / 0.42f;
            bool tick =
                (std::abs(v - (0.5f - (u - 0.42f))) < 0.06f && u > 0.26f && u < 0.44f) ||
                (std::abs(v - (0.34f + (u - 0.44f) * 1.5f)) < 0.06f && u >= 0.42f && u < 0.74f);
            if (!tick) continue;
            std::uint8_t* p = &img->rgba[static_cast<std::size_t>((y * img->width + x) * 4)];
            p[0] = p[1] = p[2] = 40;
        }
    return img;
}

void Build(lf::Engine& engine) {
    engine.Spawn(HubCanvas::Template());
    engine.Spawn(AdvertTemplates::Manager());
    lf::SceneObject& cam = engine.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.Add<lf::Camera>();

    lf::SceneObject& canvas = engine.CreateObject("MapCanvas");
    UiKit::ScreenCanvas(canvas);
    canvas.Add<lf::LayoutRect>();

    lf::SceneObject& sheet = engine.CreateObject("LevelsMap", &canvas.transform());
    auto& sheetRect = sheet.Add<lf::LayoutRect>();
    sheetRect.anchorMin = {0, 0};
    sheetRect.anchorMax = {0, 1};
    sheetRect.sizeOffset = {kSheet.x, 0};
    sheet.transform().SetLocalPosition({0, 0, 0});
    const MapArt& art = Art().Get();
    auto& ground = sheet.Add<lf::UiRawImage>();
    ground.texture = art.sheet;
    ground.catchesTouches = false;
    sheet.Add<MapPlacement>();
    auto& map = sheet.Add<LevelsMap>();
    map.completedTexture = Cleared();
    sheet.Add<EscapeTarget>().press = [back = lf::Ref<LevelsMap>(map)] {
        if (LevelsMap* m = back.Get()) m->BackToGunShop();
    };

    auto open = ShopPictures::Disc({1.0f, 0.55f, 0.15f}, 0.14f);
    for (int k = 0; k < LevelsMap::kLevelCount; ++k) {
        lf::SceneObject& marker = ShopUi::Rect(sheet, "Level" + std::to_string(k + 1), {0.5f, 0.5f},
                                               MarkerAt(k), {64, 64});
        marker.transform().SetLocalPosition({MarkerAt(k), 0});
        auto& face = marker.Add<lf::UiRawImage>();
        face.texture = open;
        face.catchesTouches = false;
        marker.Add<MapPlacement>();
        ShopUi::Label(marker, "Number", std::to_string(k + 1), 26, {0.5f, 0.5f}, {0, 0}, {64, 64});
        map.levels.push_back(marker.transform());
    }

    lf::SceneObject& pointer = ShopUi::Rect(sheet, "Pointer", {0.5f, 0.5f}, {0, 0}, {96, 96});
    pointer.Add<lf::UiRawImage>().catchesTouches = false;
    pointer.Add<MapPlacement>().turnFrames = art.star;
    lf::SceneObject& core = ShopUi::Rect(pointer, "Core", {0.5f, 0.5f}, {0, 0}, {96, 96});
    core.Add<lf::UiRawImage>().catchesTouches = false;
    core.Add<MapPlacement>().turnFrames = art.core;
    map.target = pointer.transform();

    auto& band = ShopUi::Panel(canvas, "TitleBand", {0.5f, 1}, {0, -36}, {0, 72},
                               {0.03f, 0.04f, 0.06f, 0.8f});
    auto& bandRect = *band.object().Find<lf::LayoutRect>();
    bandRect.anchorMin = {0, 1};
    bandRect.anchorMax = {1, 1};
    ShopUi::Label(band.object(), "Title", "MISSION MAP", 38, {0.5f, 0.5f}, {0, 0}, {600, 64})
        .color = {1.0f, 0.8f, 0.25f, 1};
}
}  // namespace

void StartPaintingAreaScene() {
    Art().Start();
}

void BuildAreaScene(lf::Engine& engine) {
    Build(engine);
}
