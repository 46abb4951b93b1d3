#include "RenderScene.h"

#include <cmath>

#include "platform/render/Light.h"

using namespace lf;

namespace {

class SceneRender : public RenderScene {
protected:
    // A camera that fills its view with a sky running from white at the horizon to blue
    // at the top and black straight down.
    Camera& SkyCamera() {
        Camera& camera = MakeCamera();
        camera.clearFlags = CameraClear::Sky;
        RenderSettings& s = renderer().settings();
        s.skyTop = {0, 0, 1};
        s.skyHorizon = {1, 1, 1};
        s.skyGround = {0, 0, 0};
        return camera;
    }
};

constexpr glm::ivec4 kRed{255, 0, 0, 255};
constexpr glm::ivec4 kBlue{0, 0, 255, 255};
constexpr glm::ivec4 kGreen{0, 255, 0, 255};

TEST_F(SceneRender, RedBoxInFrontOfTheCameraOnBlue) {
    MakeCamera(glm::vec4(kBlue) / 255.0f);
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
    Image frame = Frame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2), kRed);
    EXPECT_EQ(Pixel(frame, 0, 0), kBlue);
    EXPECT_EQ(Pixel(frame, kWidth - 1, kHeight - 1), kBlue);
    EXPECT_EQ(renderer().stats().meshesDrawn, 1);
}

TEST_F(SceneRender, TheBoxLandsWhereTheCameraMathsSays) {
    Camera& camera = MakeCamera();
    camera.transform().SetEulerAngles({10, 20, 0});
    glm::vec3 where = camera.transform().position() + camera.transform().forward() * 8.0f +
                      camera.transform().right() * 3.0f;
    MakeMesh(Primitives::Box({0.5f, 0.5f, 0.5f}), Unlit({1, 0, 0, 1}), where);
    Image frame = Frame();
    glm::vec3 s = camera.WorldToScreen(where);
    EXPECT_GT(s.x, kWidth / 2 + 20);
    EXPECT_EQ(Pixel(frame, static_cast<int>(s.x), static_cast<int>(s.y)), kRed);
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2), kBlue);
}

TEST_F(SceneRender, WhatIsBehindTheCameraIsCulledAndNotDrawn) {
    MakeCamera();
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, -5});
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 2000});  // past the far plane
    Image frame = Frame();
    EXPECT_EQ(renderer().stats().meshesDrawn, 0);
    EXPECT_EQ(renderer().stats().meshesCulled, 2);
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2), kBlue);
}

TEST_F(SceneRender, OnlyEnabledRenderersOnActiveObjectsDraw) {
    MakeCamera();
    MeshDrawer& r = MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
    auto centre = [&] { return Pixel(Frame(), kWidth / 2, kHeight / 2); };
    EXPECT_EQ(centre(), kRed);
    r.SetEnabled(false);
    EXPECT_EQ(centre(), kBlue);
    r.SetEnabled(true);
    r.object().SetActiveFlag(false);
    EXPECT_EQ(centre(), kBlue);
    r.object().SetActiveFlag(true);
    EXPECT_EQ(centre(), kRed);
    engine().Destroy(r.object());
    EXPECT_EQ(centre(), kBlue);
    EXPECT_TRUE(renderer().renderList().meshRenderers().empty());
}

TEST_F(SceneRender, ChildrenDrawWhereTheirParentsPutThem) {
    MakeCamera();
    SceneObject& parent = engine().CreateObject("parent");
    parent.transform().SetPosition({0, 0, 5});
    SceneObject& child = engine().CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({2, 0, 0});
    child.Add<MeshDrawer>(std::make_shared<const Mesh>(Primitives::Box()), Unlit({1, 0, 0, 1}));
    parent.transform().SetEulerAngles({0, -90, 0});  // swings the child to the front, far
    Camera* camera = Camera::main(engine());
    Image frame = Frame();
    glm::vec3 s = camera->WorldToScreen(child.transform().position());
    EXPECT_NEAR(child.transform().position().z, 7, 1e-4f);
    EXPECT_EQ(Pixel(frame, static_cast<int>(s.x), static_cast<int>(s.y)), kRed);
}

TEST_F(SceneRender, BackFacesAreCulledUnlessDoubleSided) {
    Camera& camera = MakeCamera();
    MeshDrawer& quad = MakeMesh(Primitives::Quad(2, 2), Unlit({1, 0, 0, 1}), {0, 0, 5});
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2), kRed);
    camera.transform().SetPosition({0, 0, 10});
    camera.transform().SetEulerAngles({0, 180, 0});  // behind the quad, looking back at it
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2), kBlue);
    quad.material().doubleSided = true;
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2), kRed);
}

TEST_F(SceneRender, MirroredObjectsStillShowTheirFronts) {
    MakeCamera();
    MeshDrawer& quad = MakeMesh(Primitives::Quad(2, 2), Unlit({1, 0, 0, 1}), {0, 0, 5});
    quad.transform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2), kRed);
}

TEST_F(SceneRender, NearerOpaqueSurfacesHideFartherOnes) {
    MakeCamera();
    MakeMesh(Primitives::Box(), Unlit({0, 1, 0, 1}), {0, 0, 4}, "near");
    MakeMesh(Primitives::Box({3, 3, 1}), Unlit({1, 0, 0, 1}), {0, 0, 8}, "far");
    Image frame = Frame();
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2), kGreen);
    // Beside the near box the bigger far one shows.
    Camera* camera = Camera::main(engine());
    glm::vec3 s = camera->WorldToScreen({1.2f, 0, 8});
    EXPECT_EQ(Pixel(frame, static_cast<int>(s.x), static_cast<int>(s.y)), kRed);
}

// A backdrop goes after the other opaque meshes, yet depth still decides what shows: the
// ground drawn last neither hides a car on it nor shows through a wall in front of it.
TEST_F(SceneRender, ABackdropDrawnLastHidesOnlyWhatIsBehindIt) {
    MakeCamera();
    MakeMesh(Primitives::Box(), Unlit({0, 1, 0, 1}), {0, 0, 4}, "near");
    MakeMesh(Primitives::Box({3, 3, 1}), Unlit({1, 1, 1, 1}), {1.2f, 0, 12}, "hidden");
    MeshDrawer& ground =
        MakeMesh(Primitives::Box({40, 40, 1}), Unlit({1, 0, 0, 1}), {0, 0, 8}, "ground");
    ground.backdrop = true;
    Image frame = Frame();
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2), kGreen);
    Camera* camera = Camera::main(engine());
    glm::vec3 s = camera->WorldToScreen({1.2f, 0, 8});
    EXPECT_EQ(Pixel(frame, static_cast<int>(s.x), static_cast<int>(s.y)), kRed);
}

TEST_F(SceneRender, VertexColoursMultiplyTheMaterialColour) {
    MakeCamera();
    Mesh mesh = Primitives::Box();
    mesh.SetVertexColor({0, 1, 1, 1});
    MakeMesh(mesh, Unlit({1, 1, 0, 1}), {0, 0, 5});
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2), kGreen);
}

// Colours that differ between a facet's corners blend across it however it is lit: a quad
// black along its left edge and white along its right grows lighter from left to right.
TEST_F(SceneRender, CornerColoursBlendAcrossAFacetHoweverItIsLit) {
    MakeCamera();
    renderer().settings().ambientSky = renderer().settings().ambientGround = glm::vec3(1);
    Mesh mesh = Primitives::Quad(4, 4);
    mesh.colors.clear();
    for (glm::vec3 p : mesh.positions) mesh.colors.push_back(glm::vec4(glm::vec3(p.x > 0), 1));
    MeshDrawer& quad = MakeMesh(mesh, std::make_shared<Material>(glm::vec4(1)), {0, 0, 5});
    Camera* camera = Camera::main(engine());
    auto redAt = [&](const Image& frame, float x) {
        glm::vec3 s = camera->WorldToScreen({x, 0.3f, 5});
        return Pixel(frame, static_cast<int>(s.x), static_cast<int>(s.y)).r;
    };
    const struct {
        const char* name;
        bool unlit, flat, doubleSided;
    } looks[] = {{"unlit", true, false, false},
                 {"lit, front only", false, false, false},
                 {"flat shading", false, true, false},
                 {"lit on both sides", false, false, true}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        Material& m = quad.material();
        m.unlit = look.unlit;
        m.flatShading = look.flat;
        m.doubleSided = look.doubleSided;
        Image frame = Frame();
        EXPECT_NEAR(redAt(frame, -1), 0.25 * 255, 8);
        EXPECT_NEAR(redAt(frame, 0), 0.5 * 255, 8);
        EXPECT_NEAR(redAt(frame, 1), 0.75 * 255, 8);
    }
    // Flat shading of a smooth mesh draws a faceted copy: its colours still blend.
    Mesh round = Primitives::Cylinder(1.5f, 3, 6);
    round.colors.clear();
    for (glm::vec3 p : round.positions) round.colors.push_back(glm::vec4(glm::vec3(p.x > 0), 1));
    quad.SetEnabled(false);
    MakeMesh(round, std::make_shared<Material>(glm::vec4(1)), {0, 0, 6}).material().flatShading =
        true;
    Image frame = Frame();
    const int left = redAt(frame, -0.4f), right = redAt(frame, 0.4f);
    EXPECT_GT(right - left, 40) << left << " against " << right;
}

TEST_F(SceneRender, ChangedMeshesAreUploadedAgain) {
    MakeCamera();
    auto mesh = std::make_shared<Mesh>(Primitives::Box());
    auto& o = engine().CreateObject("box");
    o.transform().SetPosition({0, 0, 5});
    o.Add<MeshDrawer>(mesh, Unlit({1, 1, 1, 1}));
    Frame();
    Frame();
    EXPECT_EQ(renderer().meshCache().uploads(), 1u);
    mesh->SetVertexColor({1, 0, 0, 1});
    mesh->MarkChanged();
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2), kRed);
    EXPECT_EQ(renderer().meshCache().uploads(), 2u);
}

TEST_F(SceneRender, LightFacingSurfacesAreBrighter) {
    MakeCamera();
    // A white quad facing the camera, lit by a sun shining the way the camera looks.
    MakeMesh(Primitives::Quad(4, 4), std::make_shared<Material>(glm::vec4(1)), {0, 0, 5});
    SceneObject& sun = engine().CreateObject("sun");
    Light& light = sun.Add<Light>();
    light.color = glm::vec3(1);
    light.intensity = 0.6f;
    renderer().settings().ambientSky = renderer().settings().ambientGround = glm::vec3(0.2f);
    int lit = Pixel(Frame(), kWidth / 2, kHeight / 2).r;
    sun.transform().SetEulerAngles({0, 60, 0});  // grazing
    int grazing = Pixel(Frame(), kWidth / 2, kHeight / 2).r;
    sun.transform().SetEulerAngles({0, 180, 0});  // from behind the quad
    int behind = Pixel(Frame(), kWidth / 2, kHeight / 2).r;
    EXPECT_NEAR(lit, 0.8 * 255, 3);
    EXPECT_NEAR(grazing, (0.2 + 0.6 * 0.5) * 255, 3);
    EXPECT_NEAR(behind, 0.2 * 255, 3);
    light.SetEnabled(false);
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2).r, behind);
}

TEST_F(SceneRender, ADoubleSidedSurfaceIsLitOnEachSideByItsOwnNormal) {
    Camera& camera = MakeCamera();
    MeshDrawer& quad =
        MakeMesh(Primitives::Quad(4, 4), std::make_shared<Material>(glm::vec4(1)), {0, 0, 5});
    quad.material().doubleSided = true;
    // The sun shines the way the camera first looks: onto the front only.
    Light& light = engine().CreateObject("sun").Add<Light>();
    light.color = glm::vec3(1);
    light.intensity = 0.6f;
    renderer().settings().ambientSky = renderer().settings().ambientGround = glm::vec3(0.2f);
    EXPECT_NEAR(Pixel(Frame(), kWidth / 2, kHeight / 2).r, 0.8 * 255, 3);
    camera.transform().SetPosition({0, 0, 10});
    camera.transform().SetEulerAngles({0, 180, 0});  // behind the quad, looking back at it
    EXPECT_NEAR(Pixel(Frame(), kWidth / 2, kHeight / 2).r, 0.2 * 255, 3);
}

TEST_F(SceneRender, FlatShadingLightsEachFacetEvenly) {
    MakeCamera();
    renderer().settings().ambientSky = renderer().settings().ambientGround = glm::vec3(0);
    Light& sun = engine().CreateObject("sun").Add<Light>();
    sun.color = glm::vec3(1);
    sun.intensity = 0.8f;
    // Six sides: one faces the camera squarely, its vertex normals lean 30 degrees out.
    MeshDrawer& r = MakeMesh(Primitives::Cylinder(1.5f, 3, 6),
                             std::make_shared<Material>(glm::vec4(1)), {0, 0, 6});
    Camera* camera = Camera::main(engine());
    glm::vec3 a = camera->WorldToScreen({-0.5f, 0.5f, 4.8f});
    glm::vec3 b = camera->WorldToScreen({0.1f, -0.5f, 4.8f});
    Image smooth = Frame();
    EXPECT_GT(Pixel(smooth, int(b.x), int(b.y)).r - Pixel(smooth, int(a.x), int(a.y)).r, 6);
    r.material().flatShading = true;
    Image flat = Frame();
    EXPECT_NEAR(Pixel(flat, int(a.x), int(a.y)).r, 204, 2);
    EXPECT_NEAR(Pixel(flat, int(b.x), int(b.y)).r, 204, 2);
}

TEST_F(SceneRender, FogFadesDistantThingsIntoTheFogColour) {
    MakeCamera();
    RenderSettings& s = renderer().settings();
    s.fog = true;
    s.fogColor = {0, 0, 0};
    s.fogStart = 10;
    s.fogEnd = 30;
    MakeMesh(Primitives::Box(), Unlit({1, 1, 1, 1}), {0, 0, 5}, "near");
    MeshDrawer& far = MakeMesh(Primitives::Box(), Unlit({1, 1, 1, 1}), {0, 0, 20.5f}, "far");
    far.transform().SetPosition({0, 3, 20.5f});
    Image frame = Frame();
    Camera* camera = Camera::main(engine());
    glm::vec3 f = camera->WorldToScreen({0, 3, 20});
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2).r, 255);
    float through = (std::sqrt(3.0f * 3.0f + 20.0f * 20.0f) - 10) / 20;
    EXPECT_NEAR(Pixel(frame, int(f.x), int(f.y)).r, 255 * (1 - through), 4);
    far.material().fog = false;
    frame = Frame();
    EXPECT_EQ(Pixel(frame, int(f.x), int(f.y)).r, 255);
}

// A promised ground lets the renderer lay no sky under it and work out no fog where all it
// shows is nearer than the fog: the frame stays the same to the bit. A lit slab to the
// horizon, boxes on it near, in the fog and past its end, and a long beam reaching from
// near into the fog, all under a sunlit sky.
TEST_F(SceneRender, APromisedGroundSavesWorkAndChangesNoPixel) {
    Camera& camera = SkyCamera();
    camera.farClipPlane = 150;
    camera.transform().SetPosition({0, 3, 0});
    camera.transform().SetEulerAngles({8, 0, 0});
    engine().CreateObject("Sun").Add<Light>().transform().SetEulerAngles({40, 30, 0});
    RenderSettings& s = renderer().settings();
    s.fog = true;
    s.fogStart = 12;
    s.fogEnd = 60;
    auto lit = [](glm::vec4 c) { return std::make_shared<Material>(c); };
    MakeMesh(Primitives::Box({400, 1, 400}), lit({0.3f, 0.6f, 0.2f, 1}), {0, -0.5f, 0}, "ground");
    MakeMesh(Primitives::Box({1, 1, 1}), lit({1, 0.2f, 0.2f, 1}), {-1, 0.5f, 6}, "near");
    MakeMesh(Primitives::Box({2, 2, 2}), lit({0.2f, 0.2f, 1, 1}), {3, 1, 30}, "in the fog");
    MakeMesh(Primitives::Box({2, 2, 2}), lit({1, 1, 0.2f, 1}), {-4, 1, 90}, "past the fog");
    MakeMesh(Primitives::Box({0.5f, 0.2f, 40}), lit({1, 1, 1, 1}), {1, 0.1f, 24}, "beam");
    Image promised, plain;
    RenderStats saved, unsaved;
    for (bool promise : {true, false}) {
        s.groundArea = promise ? glm::vec4(-200, -200, 200, 200) : glm::vec4(0);
        (promise ? promised : plain) = Frame();
        (promise ? saved : unsaved) = renderer().stats();
    }
    EXPECT_EQ(promised.rgba, plain.rgba);
    // The horizon is above the middle and the fog starts some way below it.
    EXPECT_GT(saved.skyRowsHidden, kHeight / 2);
    EXPECT_GT(saved.fogFreeRows, kHeight / 4);
    EXPECT_LT(saved.fogFreeRows, saved.skyRowsHidden);
    EXPECT_EQ(unsaved.skyRowsHidden, 0);
    EXPECT_EQ(unsaved.fogFreeRows, 0);
    EXPECT_GT(saved.drawCalls, unsaved.drawCalls) << "the ground and the beam, drawn in two";
    EXPECT_GT(Pixel(plain, kWidth / 2, kHeight - 3).b, 150) << "sky at the top";
}

TEST_F(SceneRender, BlendedSurfacesDrawBackToFront) {
    MakeCamera({0, 0, 0, 1});
    auto glass = [](glm::vec4 c) {
        auto m = Unlit(c);
        m->blendMode = BlendMode::Transparent;
        return m;
    };
    // Made near first, so only sorting gets the far one drawn first.
    MakeMesh(Primitives::Quad(2, 2), glass({0, 1, 0, 0.5f}), {0, 0, 4}, "near");
    MakeMesh(Primitives::Quad(2, 2), glass({1, 0, 0, 0.5f}), {0, 0, 6}, "far");
    glm::ivec4 p = Pixel(Frame(), kWidth / 2, kHeight / 2);
    // red over black gives half red; green over that halves it again.
    EXPECT_NEAR(p.g, 128, 3);
    EXPECT_NEAR(p.r, 64, 3);
}

TEST_F(SceneRender, AdditiveSurfacesAddAndTheTintFadesThem) {
    MakeCamera({0.2f, 0.2f, 0.2f, 1});
    auto glow = Unlit({1, 0, 0, 1});
    glow->blendMode = BlendMode::Additive;
    MeshDrawer& r = MakeMesh(Primitives::Quad(2, 2), glow, {0, 0, 4});
    glm::ivec4 p = Pixel(Frame(), kWidth / 2, kHeight / 2);
    EXPECT_EQ(p, glm::ivec4(255, 51, 51, 255));
    r.material().SetColor("_TintColor", {1, 1, 1, 0.5f});
    p = Pixel(Frame(), kWidth / 2, kHeight / 2);
    EXPECT_NEAR(p.r, 51 + 128, 2);
    EXPECT_EQ(p.g, 51);
}

TEST_F(SceneRender, TexturesAppearTheRightWayUp) {
    MakeCamera();
    // 8×8: red top-left, green top-right, blue bottom-left, white bottom-right.
    auto image = std::make_shared<Image>();
    image->width = image->height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            glm::ivec4 c = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : glm::ivec4(255));
            image->rgba.insert(image->rgba.end(), {std::uint8_t(c.r), std::uint8_t(c.g),
                                                   std::uint8_t(c.b), std::uint8_t(c.a)});
        }
    auto m = Unlit({1, 1, 1, 1});
    m->SetTexture("picture", image);
    MakeMesh(Primitives::Quad(2, 2), m, {0, 0, 3});
    Camera* camera = Camera::main(engine());
    auto at = [&](const Image& frame, float x, float y) {
        glm::vec3 s = camera->WorldToScreen({x, y, 3});
        return Pixel(frame, int(s.x), int(s.y));
    };
    Image frame = Frame();
    EXPECT_EQ(at(frame, -0.5f, 0.5f), kRed);
    EXPECT_EQ(at(frame, 0.5f, 0.5f), kGreen);
    EXPECT_EQ(at(frame, -0.5f, -0.5f), kBlue);
    EXPECT_EQ(at(frame, 0.5f, -0.5f), glm::ivec4(255));

    // Changed pixels show once the version moves on, and only then.
    std::uint64_t uploads = renderer().textureCache().uploads();
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) image->rgba[i + 2] = 255;
    frame = Frame();
    EXPECT_EQ(at(frame, -0.5f, 0.5f), kRed);
    EXPECT_EQ(renderer().textureCache().uploads(), uploads);
    ++image->version;
    frame = Frame();
    EXPECT_EQ(at(frame, -0.5f, 0.5f), glm::ivec4(255, 0, 255, 255));
    EXPECT_EQ(renderer().textureCache().uploads(), uploads + 1);
}

TEST_F(SceneRender, TextureOffsetScrollsThePicture) {
    MakeCamera();
    auto image = std::make_shared<Image>();
    image->width = 2;
    image->height = 1;
    image->rgba = {255, 0, 0, 255, 0, 255, 0, 255};  // red | green
    auto m = Unlit({1, 1, 1, 1});
    m->SetMainTexture(image);
    MeshDrawer& r = MakeMesh(Primitives::Quad(2, 2), m, {0, 0, 3});
    Camera* camera = Camera::main(engine());
    glm::vec3 left = camera->WorldToScreen({-0.5f, 0, 3});
    // Texel centres fall between pixels, so filtering blurs them a little.
    EXPECT_TRUE(Near(Pixel(Frame(), int(left.x), int(left.y)), kRed, 4));
    r.material().mainTextureOffset = {0.5f, 0};
    EXPECT_TRUE(Near(Pixel(Frame(), int(left.x), int(left.y)), kGreen, 4));
}

TEST_F(SceneRender, CamerasDrawInDepthOrderWithinTheirRects) {
    Camera& top = MakeCamera(glm::vec4(kGreen) / 255.0f);
    top.depth = 1;
    top.rect = {0.5f, 0, 0.5f, 1};
    Camera& bottom = MakeCamera(glm::vec4(kBlue) / 255.0f);
    bottom.depth = -1;
    Image frame = Frame();
    EXPECT_EQ(renderer().stats().cameras, 2);
    EXPECT_EQ(Pixel(frame, 10, kHeight / 2), kBlue);
    EXPECT_EQ(Pixel(frame, kWidth - 10, kHeight / 2), kGreen);
    top.depth = -2;  // now the full-screen one draws last, over everything
    frame = Frame();
    EXPECT_EQ(Pixel(frame, kWidth - 10, kHeight / 2), kBlue);
}

TEST_F(SceneRender, DepthOnlyCameraDrawsOverTheOneBelow) {
    MakeCamera();
    Camera& overlay = MakeCamera();
    overlay.depth = 1;
    overlay.clearFlags = CameraClear::DepthOnly;
    overlay.transform().SetPosition({100, 0, 0});
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {100, 0, 5});
    EXPECT_EQ(Pixel(Frame(), kWidth / 2, kHeight / 2), kRed);
    EXPECT_EQ(Pixel(Frame(), 2, 2), kBlue);
}

TEST_F(SceneRender, SkyRunsFromTheHorizonUpToTheTop) {
    Camera& camera = SkyCamera();
    Image level = Frame();
    glm::ivec4 horizon = Pixel(level, kWidth / 2, kHeight / 2);
    glm::ivec4 above = Pixel(level, kWidth / 2, kHeight - 1);
    glm::ivec4 below = Pixel(level, kWidth / 2, 0);
    EXPECT_GT(horizon.r, 245);
    EXPECT_LT(above.r, horizon.r - 60);
    EXPECT_EQ(above.b, 255);
    EXPECT_LT(below.b, horizon.b - 60);
    camera.transform().SetEulerAngles({-90, 0, 0});  // straight up
    EXPECT_TRUE(Near(Pixel(Frame(), kWidth / 2, kHeight / 2), {0, 0, 255, 255}, 3));
}

// The sky is worked out once and copied while nothing it depends on changes; a turn, a
// new colour or a new viewport shows at once.
TEST_F(SceneRender, TheSkyFollowsItsViewColoursAndViewport) {
    Camera& camera = SkyCamera();
    RenderSettings& s = renderer().settings();
    Image first = Frame();
    EXPECT_EQ(renderer().stats().skyGradients, 1);
    Image again = Frame();
    EXPECT_EQ(renderer().stats().skyGradients, 0);
    EXPECT_EQ(again.rgba, first.rgba);

    camera.transform().SetEulerAngles({-90, 0, 0});  // straight up
    EXPECT_TRUE(Near(Pixel(Frame(), kWidth / 2, kHeight / 2), {0, 0, 255, 255}, 3));
    EXPECT_EQ(renderer().stats().skyGradients, 1);
    s.skyTop = {1, 0, 0};
    EXPECT_TRUE(Near(Pixel(Frame(), kWidth / 2, kHeight / 2), {255, 0, 0, 255}, 3));
    EXPECT_EQ(renderer().stats().skyGradients, 1);

    // Two halves looking the same way show the same sky, each within its own rect.
    camera.transform().SetEulerAngles({0, 0, 0});
    camera.rect = {0, 0, 0.5f, 1};
    Camera& right = MakeCamera();
    right.clearFlags = CameraClear::Sky;
    right.rect = {0.5f, 0, 0.5f, 1};
    Image halves = Frame();
    for (int y : {2, kHeight / 2, kHeight - 3})
        for (int x : {2, kWidth / 4, kWidth / 2 - 3}) {
            EXPECT_EQ(Pixel(halves, x, y), Pixel(halves, x + kWidth / 2, y)) << x << ", " << y;
            EXPECT_GT(Pixel(halves, x, y).r, 0) << "sky at " << x << ", " << y;
        }
}

// An opaque box hides the sky, a see-through one blends over it and every other pixel is
// the sky exactly as it shows alone.
TEST_F(SceneRender, MeshesCoverTheSkyAndEveryOtherPixelIsTheSkyAlone) {
    SkyCamera();
    Image sky = Frame();
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
    auto glass = Unlit({0, 0, 1, 0.5f});
    glass->blendMode = BlendMode::Transparent;
    MakeMesh(Primitives::Box(), glass, {1.5f, 0, 5});
    Image frame = Frame();
    int skyPixels = 0, boxPixels = 0, glassPixels = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            glm::ivec4 got = Pixel(frame, x, y), alone = Pixel(sky, x, y);
            glm::ivec4 through = (alone + glm::ivec4(0, 0, 255, 255) + 1) / 2;
            if (got == alone)
                ++skyPixels;
            else if (got == kRed)
                ++boxPixels;
            else if (Near(got, through, 1))
                ++glassPixels;
            else
                ADD_FAILURE() << "at " << x << ", " << y << ": " << testing::PrintToString(got);
        }
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2), kRed);
    EXPECT_GT(boxPixels, 100);
    EXPECT_GT(glassPixels, 100);
    EXPECT_GT(skyPixels, kWidth * kHeight / 2);
}

// Handing the opaque runs to the rasteriser a few at a time changes no pixel: boxes of many
// colours, in front of and behind each other, over the sky.
TEST_F(SceneRender, OpaqueRunsHandedOverInPiecesDrawTheSameFrame) {
    Camera& camera = MakeCamera();
    camera.clearFlags = CameraClear::Sky;
    for (int i = 0; i < 12; ++i) {
        float f = static_cast<float>(i);
        MakeMesh(Primitives::Box({1.5f, 1.5f, 1.5f}), Unlit({f / 12, 1 - f / 12, 0.5f, 1}),
                 {std::sin(f) * 2, std::cos(f * 1.7f), 4 + f * 0.7f});
    }
    renderer().SetRunsPerHandOff(0);
    Image whole = Frame();
    EXPECT_GT(renderer().stats().drawCalls, 8);
    for (int runs : {1, 4}) {
        renderer().SetRunsPerHandOff(runs);
        EXPECT_EQ(Frame().rgba, whole.rgba) << runs << " runs at a time";
    }
}

TEST_F(SceneRender, NoCameraDrawsBlack) {
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
    Image frame = Frame();
    EXPECT_EQ(renderer().stats().cameras, 0);
    EXPECT_EQ(Pixel(frame, kWidth / 2, kHeight / 2), glm::ivec4(0, 0, 0, 255));
}

// A camera clearing the whole window is the frame's only clear; anything less and the
// window is cleared to black first. Either way nothing of the frame before survives: not
// under a camera held back from drawing the scene either, whose wall stays unseen.
TEST_F(SceneRender, NothingOfThePreviousFrameSurvivesTheClear) {
    constexpr glm::ivec4 kBlack{0, 0, 0, 255}, kSky{-1};
    struct Case {
        CameraClear clear;
        glm::vec4 rect;
        glm::ivec4 left, right;  // kSky: any sky colour
        bool drawsScene = true, showsSky = true;
    };
    const Case cases[] = {{CameraClear::SolidColor, {0, 0, 1, 1}, kBlue, kBlue},
                          {CameraClear::Sky, {0, 0, 1, 1}, kSky, kSky},
                          {CameraClear::SolidColor, {0, 0, 0.5f, 1}, kBlue, kBlack},
                          {CameraClear::Nothing, {0, 0, 1, 1}, kBlack, kBlack},
                          {CameraClear::SolidColor, {0, 0, 1, 1}, kBlue, kBlue, false},
                          {CameraClear::Sky, {0, 0, 1, 1}, kBlack, kBlack, false},
                          {CameraClear::Sky, {0, 0, 1, 1}, kBlue, kBlue, true, false},
                          {CameraClear::Sky, {0, 0, 1, 1}, kBlue, kBlue, false, false}};
    Camera& camera = MakeCamera();
    MeshDrawer& wall = MakeMesh(Primitives::Box({20, 20, 1}), Unlit({1, 0, 0, 1}), {0, 0, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.clear) << " scene " << c.drawsScene
                                        << " sky " << c.showsSky);
        camera.clearFlags = CameraClear::SolidColor;
        camera.rect = {0, 0, 1, 1};
        camera.drawsScene = camera.showsSky = true;
        wall.SetEnabled(true);
        EXPECT_EQ(Pixel(Frame(), kWidth / 4, kHeight / 2), kRed);
        camera.clearFlags = c.clear;
        camera.rect = c.rect;
        camera.drawsScene = c.drawsScene;
        camera.showsSky = c.showsSky;
        wall.SetEnabled(!c.drawsScene);
        Image frame = Frame();
        for (auto [x, want] : {std::pair{kWidth / 4, c.left}, std::pair{kWidth * 3 / 4, c.right}}) {
            glm::ivec4 got = Pixel(frame, x, kHeight / 2);
            if (want == kSky)
                EXPECT_GT(got.b, 200) << x;
            else
                EXPECT_EQ(got, want) << x;
        }
    }
}

// A sky camera that does not show its sky clears to its colour but works the sky out, so
// the frame that shows it only copies it, and shows what working it out there would give.
TEST_F(SceneRender, ASkyMadeUnseenShowsTheNextFrameAsIfMadeThen) {
    Camera& camera = SkyCamera();
    camera.backgroundColor = {0, 0, 0, 1};
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
    camera.showsSky = false;
    Image unseen = Frame();
    EXPECT_EQ(renderer().stats().skyGradients, 1);
    EXPECT_EQ(Pixel(unseen, kWidth / 2, kHeight / 2), kRed) << "the scene is drawn";
    for (int y : {2, kHeight - 3})
        for (int x : {2, kWidth - 3})
            EXPECT_EQ(Pixel(unseen, x, y), glm::ivec4(0, 0, 0, 255)) << x << ", " << y;
    camera.showsSky = true;
    Image shown = Frame();
    EXPECT_EQ(renderer().stats().skyGradients, 0) << "made the frame before";

    RenderSettings& s = renderer().settings();
    const glm::vec3 top = s.skyTop;
    s.skyTop = {1, 0, 0};
    Frame();
    s.skyTop = top;
    Image madeThen = Frame();
    EXPECT_EQ(renderer().stats().skyGradients, 1);
    EXPECT_EQ(shown.rgba, madeThen.rgba);
}

// Flat shading needs a normal per facet: a box already has one, a smooth cylinder gets a
// faceted copy once, and either way the facet facing the camera is lit evenly.
TEST_F(SceneRender, FlatShadingUploadsAFacetedCopyOnlyWhenTheMeshIsSmooth) {
    struct Case {
        const char* name;
        Mesh mesh;
        std::uint64_t uploads;
    };
    const Case cases[] = {{"box", Primitives::Box(glm::vec3(2)), 1},
                          {"cylinder", Primitives::Cylinder(1.5f, 3, 6), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t before = renderer().meshCache().uploads();
        MakeCamera();
        renderer().settings().ambientSky = renderer().settings().ambientGround = glm::vec3(0);
        Light& sun = engine().CreateObject("sun").Add<Light>();
        sun.color = glm::vec3(1);
        sun.intensity = 0.8f;
        auto material = std::make_shared<Material>(glm::vec4(1));
        material->flatShading = true;
        MeshDrawer& r = MakeMesh(c.mesh, material, {0, 0, 6});
        Frame();
        Image frame = Frame();
        EXPECT_EQ(renderer().meshCache().uploads() - before, c.uploads);
        EXPECT_NEAR(Pixel(frame, kWidth / 2, kHeight / 2).r, 204, 2);
        engine().Destroy(r.object());
        engine().Destroy(sun.object());
        engine().Destroy(Camera::main(engine())->object());
        Frame();
    }
}

}  // namespace
