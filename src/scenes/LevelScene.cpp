#include "scenes/LevelScene.h"

#include "presentation/LevelstatHelper.h"

#include "content/ModelKit.h"
#include "content/Palette.h"
#include "content/SoundBank.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundSource.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/settings/Settings.h"
#include "play/GamePlay.h"
#include "play/RoadLoop.h"
#include "scenes/AdvertTemplates.h"
#include "scenes/HubCanvas.h"
#include "scenes/HudTemplates.h"
#include "scenes/MenuButtons.h"
#include "scenes/PurchaseTemplates.h"
#include "scenes/RoadTemplate.h"
#include "scenes/UiKit.h"
#include "scenes/VehicleTemplates.h"
#include "state/StoredKeys.h"
#include "ui/menus/ButtonNumbers.h"

namespace {

void Lighting(lf::Engine& engine) {
    lf::SceneObject& sun = engine.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({48, 150, 0});
    sun.Add<lf::Light>().intensity = 1.05f;
    lf::RenderSettings& look = engine.Get<lf::Renderer>().settings();
    look.fog = true;
    look.fogStart = 70;
    look.fogEnd = 210;
}

void CameraBehindTheGun(lf::Engine& engine) {
    lf::SceneObject& o = engine.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.transform().SetPosition({0, 5.4f, 217.4f});
    o.transform().LookAt({0, 0.8f, 188});
    auto& camera = o.Add<lf::Camera>();
    camera.fieldOfView = 55;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 400;
}

// The grass slab's reach across and along the road, and the height of its top.
constexpr float kGrassEdge = 800, kGrassNear = -700, kGrassFar = 900, kGrassTop = -0.1f;

// The grass out to the horizon, a slab 1600 across whose top lies just under the road. The
// road's two segments, end to end, always cover z from the loop's start to one segment's
// length, wherever the loop has moved them. The slab leaves that stretch out under the
// asphalt and the verges: hidden there whatever the camera does, it would cost the
// rasteriser a depth test over most of the screen's lower half for nothing. It stays under
// the kerbs, where the rows of short blocks meet the long asphalt and verges along edges
// that can let a pixel through.
ModelKit::MeshPtr GrassAroundTheRoad() {
    using namespace RoadTemplate;
    constexpr float kDepth = 0.2f;
    constexpr float kMargin = 0.5f;  // the holes stay well inside what they are under
    constexpr float kOuter = kCoveredHalfWidth - kMargin;
    constexpr float kKerbIn = kWidth / 2 - kMargin, kKerbOut = kWidth / 2 + kKerbWidth + kMargin;
    constexpr float kHoleNear = RoadLoop::kStartZ + kMargin, kHoleFar = kLength - kMargin;
    lf::Mesh m;
    auto slab = [&](float x0, float x1, float z0, float z1) {
        ModelKit::AppendBox(m, {(x0 + x1) / 2, kGrassTop - kDepth / 2, (z0 + z1) / 2},
                            {x1 - x0, kDepth, z1 - z0}, glm::vec3(1));
    };
    slab(-kGrassEdge, -kOuter, kGrassNear, kGrassFar);
    slab(kOuter, kGrassEdge, kGrassNear, kGrassFar);
    slab(-kOuter, kOuter, kGrassNear, kHoleNear);
    slab(-kOuter, kOuter, kHoleFar, kGrassFar);
    slab(-kKerbOut, -kKerbIn, kHoleNear, kHoleFar);
    slab(kKerbIn, kKerbOut, kHoleNear, kHoleFar);
    return ModelKit::Finish(std::move(m));
}

void Ground(lf::Engine& engine) {
    static const ModelKit::MeshPtr grassMesh = GrassAroundTheRoad();
    lf::SceneObject& world = engine.CreateObject("Ground");
    lf::SceneObject& grass = ModelKit::Part(world, "Grass", grassMesh,
                                            ModelKit::Paint(Palette::grassFar, false), {0, 0, 0});
    grass.Find<lf::MeshDrawer>()->backdrop = true;
    // With the road over its hole, nothing seen from above the slab lies below its top: the
    // renderer lays no sky and works out no fog where the ground alone can be seen.
    lf::RenderSettings& look = engine.Get<lf::Renderer>().settings();
    look.groundHeight = kGrassTop;
    look.groundArea = {-kGrassEdge, kGrassNear, kGrassEdge, kGrassFar};
}

// The first level waits for a tap on its how-to card before the wave drives up.
void FirstLevelStart(lf::Engine& engine) {
    lf::SceneObject& canvas = engine.CreateObject("StartCanvas");
    UiKit::ScreenCanvas(canvas).sortingOrder = 5;
    canvas.Add<lf::LayoutRect>();
    lf::SceneObject& start = UiKit::Fill(canvas, "TapToStart");
    start.Find<lf::LayoutRect>()->Stretch(-400);
    start.Add<lf::UiImage>().color = {0, 0, 0, 0.35f};
    lf::SceneObject& card = UiKit::Card(start, "Card", {0, 20}, {640, 300}, "WAVE INCOMING");
    UiKit::Label(card, "Text", "Drag to aim the gun.\nHold the red button to fire.", 30, {0, 0},
                 {600, 100}, Palette::uiText);
    UiKit::Label(card, "Tap", "TAP TO START", 34, {0, -100}, {600, 50}, Palette::uiTitle);
    Numbered(start, MenuButton::unpauseSpawning);
}

}  // namespace

void BuildLevelScene(lf::Engine& engine, const LevelRow& row, const EnemyTable& kinds) {
    engine.Spawn(HubCanvas::Template());
    engine.Spawn(PurchaseTemplates::Bridge());
    engine.Spawn(PurchaseTemplates::Manager());
    engine.Spawn(AdvertTemplates::Manager());
    Lighting(engine);
    CameraBehindTheGun(engine);
    Ground(engine);
    if (engine.Get<lf::Settings>().GetInt(StoredKeys::selectedLevel) == 1) FirstLevelStart(engine);

    lf::SceneObject& level = engine.CreateObject("GamePlay");
    level.Add<lf::SoundSource>();
    auto& play = level.Add<GamePlay>();
    play.bgMusic = SoundBank::GameMusic(engine.Get<lf::Audio>().deviceOpen());
    play.roadPrefab = RoadTemplate::Template();
    play.roadPrefab222 = RoadTemplate::Template();
    play.oppVehiclePrefab = VehicleTemplates::EnemyMix(kinds, row);
    play.sureVehiclePrefab = VehicleTemplates::SureEnemies(kinds, row);
    play.plrVehiclePrefab = {VehicleTemplates::PlayerPickup()};
    play.opponents.assign(row.enemySlots, Vehicle{});
    play.totalEnemies = row.totalEnemies;
    play.scoreLablePrefab = HudTemplates::ScoreLabel();
    play.maxEnemiesOnGround = row.maxEnemiesOnGround;

    engine.CreateObject("LevelStats").Add<LevelstatHelper>();
}
