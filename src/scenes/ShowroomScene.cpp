#include "scenes/ShowroomScene.h"

#include <string>

#include "content/GunNames.h"
#include "content/ModelKit.h"
#include "content/Palette.h"
#include "opponents/TurntableStick.h"
#include "opponents/VehicleBase.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/settings/Settings.h"
#include "presentation/CameraOrbit.h"
#include "presentation/ShowroomView.h"
#include "presentation/SmoothFollowCopy.h"
#include "presentation/WidthInView.h"
#include "scenes/MenuScenes.h"
#include "scenes/StageLights.h"
#include "scenes/UiKit.h"
#include "scenes/VehicleTemplates.h"
#include "state/StoredKeys.h"
#include "ui/menus/EscapeTarget.h"
#include "ui/menus/ShowroomButton.h"

namespace {

using glm::vec3;
using namespace ModelKit;

constexpr vec3 kFloor{0.2f, 0.21f, 0.24f};
constexpr vec3 kWall{0.3f, 0.31f, 0.35f};
constexpr vec3 kDoor{0.22f, 0.23f, 0.27f};
constexpr vec3 kHazard{0.95f, 0.72f, 0.12f};
constexpr vec3 kLamp{1.0f, 0.95f, 0.85f};
constexpr vec3 kRim{1.0f, 0.62f, 0.18f};
constexpr vec3 kPlatform{0.13f, 0.13f, 0.15f};
constexpr vec3 kTyre{0.09f, 0.09f, 0.1f};
constexpr vec3 kCabinet{0.72f, 0.16f, 0.13f};
constexpr vec3 kDrawer{0.5f, 0.1f, 0.09f};

// Where the cameras look: above the pickup and a little beyond, so the pickup and its gun
// sit low enough on screen to clear the lines along the top, from the side and from above.
constexpr vec3 kFocus{0, 1.6f, 0.8f};
// The turntable comes to rest with the pickup's nose turned to the camera, three-quarters on,
// after a slow spin in as the garage comes into view.
constexpr float kStartYaw = 70;
constexpr float kStartSpin = 1.2f;
constexpr float kFieldOfView = 46;
constexpr float kFramedAspect = 1.1f;

void Look(lf::Engine& engine) {
    lf::RenderSettings& look = engine.Get<lf::Renderer>().settings();
    look.fog = false;
    look.skyTop = {0.04f, 0.045f, 0.06f};
    look.skyHorizon = {0.12f, 0.12f, 0.14f};
    look.skyGround = {0.07f, 0.07f, 0.08f};
    look.ambientSky = {0.46f, 0.48f, 0.54f};
    look.ambientGround = {0.22f, 0.2f, 0.18f};
}

// The garage round the turntable: floor with its markings, walls, a roller door, lamp bars
// and the clutter of a workshop.
void Garage(lf::Engine& engine) {
    lf::SceneObject& room = engine.CreateObject("Garage");
    Part(room, "Floor", UnitBox(), Paint(kFloor), {0, -0.05f, 0}, {60, 0.1f, 60});
    Part(room, "BackWall", UnitBox(), Paint(kWall), {0, 8, 15}, {60, 16, 0.4f});
    Part(room, "FrontWall", UnitBox(), Paint(kWall), {0, 8, -24}, {60, 16, 0.4f});
    for (float x : {-20.0f, 20.0f})
        Part(room, "SideWall", UnitBox(), Paint(kWall), {x, 8, -4}, {0.4f, 16, 40});
    // A bay marked out on the floor round the turntable.
    for (float z : {-5.5f, 5.5f})
        Part(room, "BayLine", UnitBox(), Paint(kHazard), {0, 0.01f, z}, {11.2f, 0.02f, 0.2f});
    for (float x : {-5.5f, 5.5f})
        Part(room, "BayLine", UnitBox(), Paint(kHazard), {x, 0.01f, 0}, {0.2f, 0.02f, 11.2f});
    // The roller door behind the pickup: slats in a frame.
    lf::SceneObject& door = Group(room, "RollerDoor", {0, 0, 14.7f});
    for (int i = 0; i < 12; ++i)
        Part(door, "Slat", UnitBox(), Paint(kDoor), {0, 0.35f + 0.6f * static_cast<float>(i), 0},
             {11, 0.5f, 0.2f});
    Part(door, "Lintel", UnitBox(), Paint(kHazard), {0, 7.5f, -0.1f}, {11.8f, 0.4f, 0.3f});
    for (float x : {-5.7f, 5.7f})
        Part(door, "Jamb", UnitBox(), Paint(kHazard), {x, 3.75f, -0.1f}, {0.4f, 7.5f, 0.3f});
    // Lamp bars along the back wall and over the bay.
    for (float x : {-13.0f, -8.5f, 8.5f, 13.0f})
        Part(room, "WallLamp", UnitBox(), Glow(kLamp), {x, 9, 14.7f}, {3, 0.25f, 0.1f});
    for (float z : {-3.0f, 3.0f})
        Part(room, "CeilingLamp", UnitBox(), Glow(kLamp), {0, 11, z}, {8, 0.15f, 0.4f});
    for (float x : {-19.7f, 19.7f})
        Part(room, "SideLamp", UnitBox(), Glow(kLamp), {x, 9, 0}, {0.1f, 0.25f, 14});
    // Tyres stacked on the left, a tool cabinet on the right.
    for (int stack = 0; stack < 3; ++stack)
        for (int i = 0; i < 4 - stack; ++i)
            Part(room, "Tyre", Wheel(), Paint(kTyre, false),
                 {-11.0f + 1.6f * static_cast<float>(stack), 0.22f + 0.44f * static_cast<float>(i),
                  11.5f - 0.3f * static_cast<float>(stack)},
                 {0.42f, 1.3f, 1.3f}, {0, 0, 90});
    lf::SceneObject& cabinet = Group(room, "ToolCabinet", {11, 0, 12});
    Part(cabinet, "Body", UnitBox(), Paint(kCabinet), {0, 1.2f, 0}, {3, 2.4f, 1.2f});
    for (int i = 0; i < 4; ++i)
        Part(cabinet, "Drawer", UnitBox(), Paint(kDrawer),
             {0, 0.45f + 0.5f * static_cast<float>(i), -0.62f}, {2.6f, 0.08f, 0.05f});
}

void Lights(lf::Engine& engine) {
    AddStageLights(engine, {{"KeyLight", {50, 35, 0}, {1.0f, 0.94f, 0.84f}, 1.1f},
                            {"FillLight", {25, -60, 0}, {0.6f, 0.72f, 1.0f}, 0.45f},
                            {"RimLight", {30, 180, 0}, {1.0f, 0.8f, 0.6f}, 0.5f}});
}

// The turntable with the pickup on it, its gun the player's selected one.
lf::SceneObject& Turntable(lf::Engine& engine) {
    lf::SceneObject& table = engine.CreateObject("Turntable");
    table.transform().SetEulerAngles({0, kStartYaw, 0});
    Part(table, "Platform", UnitCylinder(40), Paint(kPlatform, false), {0, 0.15f, 0}, {7, 0.3f, 7});
    Part(table, "PlatformRim", UnitCylinder(40), Glow(kRim), {0, 0.24f, 0}, {7.1f, 0.05f, 7.1f});
    lf::SceneObject& pickup = engine.Spawn(VehicleTemplates::PlayerPickup(), &table.transform());
    pickup.transform().SetLocalPosition({0, 0.3f, 0});
    VehicleTemplates::MountOnlyGun(pickup,
                                   engine.Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 1));
    // One box round the pickup and the platform, so a press anywhere on them turns the table.
    auto& box = table.Add<lf::BoxCollider>();
    box.center = {0, 1.6f, 0};
    box.size = {7, 3.2f, 7};
    auto& base = table.Add<VehicleBase>();
    base.speed = kStartSpin;
    table.Add<TurntableStick>();
    return table;
}

lf::SceneObject& ViewCamera(lf::Engine& engine, const char* name) {
    lf::SceneObject& cam = engine.CreateObject(name);
    cam.tag = "MainCamera";
    cam.Add<lf::Camera>().fieldOfView = kFieldOfView;
    // A tall window keeps the turntable's width in view, not the whole of a wide one's.
    auto& width = cam.Add<WidthInView>();
    width.framedFieldOfView = kFieldOfView;
    width.framedAspect = kFramedAspect;
    return cam;
}

// A line of text across the screen, `fromTop` down from the top edge, on one line.
lf::SceneObject& Line(lf::SceneObject& canvas, const std::string& name, const std::string& text,
                      int size, float fromTop, glm::vec4 colour) {
    lf::SceneObject& row = UiKit::Element(canvas, name, {0.5f, 1}, {0, fromTop}, {1240, 34});
    lf::UiText& label = UiKit::Label(row, "Text", text, size, {0, 0}, {1240, 34}, colour);
    label.horizontalWrap = false;
    label.bestFit = true;
    label.bestFitMinSize = 12;
    return row;
}

void Interface(lf::Engine& engine, ShowroomView& view, int gun) {
    lf::SceneObject& canvas = engine.CreateObject("ShowroomCanvas");
    UiKit::ScreenCanvas(canvas);
    canvas.Add<lf::LayoutRect>();

    lf::SceneObject& bar = UiKit::Element(canvas, "TopBar", {0.5f, 1}, {0, -40}, {0, 80});
    auto& rect = *bar.Find<lf::LayoutRect>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    auto& band = bar.Add<lf::UiImage>();
    band.color = {0.03f, 0.04f, 0.06f, 0.88f};
    band.catchesTouches = false;
    UiKit::Label(bar, "Title", "GARAGE", 44, {0, 0}, {400, 70}, Palette::uiTitle);
    // A shade under the bar, behind the two lines, so they read over the garage.
    lf::SceneObject& shade = UiKit::Element(canvas, "LinesShade", {0.5f, 1}, {0, -120}, {0, 80});
    auto& shadeRect = *shade.Find<lf::LayoutRect>();
    shadeRect.anchorMin = {0, 1};
    shadeRect.anchorMax = {1, 1};
    auto& shadeFace = shade.Add<lf::UiImage>();
    shadeFace.color = Palette::uiBand;
    shadeFace.catchesTouches = false;

    lf::SceneObject& back = UiKit::Button(canvas, "BackButton", "BACK", {130, -40}, {220, 62},
                                          Palette::uiQuiet, {0, 1});
    back.Add<ShowroomButton>().action = ShowroomButton::Action::back;
    back.Add<EscapeTarget>();
    lf::SceneObject& toggle = UiKit::Button(canvas, "ViewSwitch", "FREE LOOK", {-150, -40},
                                            {260, 62}, Palette::uiSecondary, {1, 1});
    auto& switcher = toggle.Add<ShowroomButton>();
    switcher.action = ShowroomButton::Action::switchView;
    switcher.view = view;
    view.switchCaption = *toggle.transform().Find("Label")->object().Find<lf::UiText>();

    const auto& names = GunNames::All();
    const std::string gunName = gun >= 1 && gun <= static_cast<int>(names.size())
                                    ? names[static_cast<std::size_t>(gun - 1)]
                                    : names.front();
    Line(canvas, "Mounted", "YOUR PICKUP  -  " + gunName + " MOUNTED", 24, -100, Palette::uiTitle);
    view.turntableHint = Line(canvas, "TurntableHint",
                              "DRAG THE PICKUP TO SPIN IT  -  DRAG UP OR DOWN TO TILT THE VIEW", 20,
                              -138, Palette::uiSoftText);
    view.freeLookHint =
        Line(canvas, "FreeLookHint",
             "WITH A MOUSE: ALT + MIDDLE DRAG ORBITS  -  MIDDLE DRAG PANS  -  WHEEL ZOOMS", 20,
             -138, Palette::uiSoftText);
    view.freeLookHint->SetActiveFlag(false);
}

}  // namespace

void BuildShowroomScene(lf::Engine& engine) {
    KeptObjects(engine);
    Look(engine);
    Garage(engine);
    Lights(engine);
    lf::SceneObject& table = Turntable(engine);

    lf::SceneObject& focus = engine.CreateObject("ShowroomFocus");
    focus.transform().SetPosition(kFocus);
    lf::SceneObject& cam = ViewCamera(engine, "Main Camera");
    auto& follow = cam.Add<SmoothFollowCopy>();
    follow.target = focus;
    // Straight onto the arc: the view opens where the turntable camera settles.
    cam.transform().SetPosition(follow.Goal());
    cam.transform().LookAt(kFocus);
    table.Find<VehicleBase>()->OnFollowDistanceDrag +=
        [follow = lf::Ref<SmoothFollowCopy>(follow)](float change) {
            if (SmoothFollowCopy* f = follow.Get()) f->MoveAlongArc(change);
        };

    lf::SceneObject& centre = engine.CreateObject("FreeLookCentre");
    centre.transform().SetPosition(kFocus);
    lf::SceneObject& orbitCam = ViewCamera(engine, "FreeLookCamera");
    auto& orbit = orbitCam.Add<CameraOrbit>();
    orbit.target = centre;
    // The mouse reports whole pixels: 0.4 degrees of turn and 0.02 units of pan a pixel, and
    // a tenth of the distance a wheel notch. The camera keeps out of the pickup, inside the
    // garage's walls and above its floor.
    orbit.xSpeed = orbit.ySpeed = 20;
    orbit.panSpeed = 0.02f;
    orbit.zoomRate = 6;
    orbit.minDistance = 4;
    orbit.maxDistance = 16;
    orbit.yMinLimit = -4;
    orbitCam.SetActiveFlag(false);

    lf::SceneObject& director = engine.CreateObject("ShowroomView");
    auto& view = director.Add<ShowroomView>();
    view.turntableCamera = cam;
    view.freeLookCamera = orbitCam;
    view.focus = focus;
    view.freeLookCentre = centre;
    Interface(engine, view, engine.Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 1));
}
