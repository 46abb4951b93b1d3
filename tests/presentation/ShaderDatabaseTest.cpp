#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"
#include "presentation/ShaderDatabase.h"
#include "state/GameStatics.h"
#include "support/GameFixture.h"

namespace {

class ShaderDatabaseTest : public GameFixture {
protected:
    ShaderDatabase& OnCamera(std::vector<std::shared_ptr<lf::Material>> shaders, bool cook = true) {
        // Built as a scene is: its values are set before it wakes.
        engine().BeginBatch();
        lf::SceneObject& cam = engine().CreateObject("Camera");
        auto& warmUp = cam.Add<ShaderDatabase>();
        warmUp.shaders = std::move(shaders);
        warmUp.cookShadersOnMobiles = cook;
        engine().EndBatch();
        return warmUp;
    }
    static float CoverAlpha(const ShaderDatabase& warmUp) {
        return warmUp.cookShadersCover->GetColor("_TintColor").a;
    }
};

// The cover is opaque while the cube wears each look, one frame each (a missing look still
// takes its frame), then for the frame the cube goes; then it fades out over 2 s. While
// opaque it is drawn solid, so nothing behind it costs a pixel; fading, it blends.
TEST_F(ShaderDatabaseTest, TheCoverStaysBlackForEachLookPlusTwoFramesThenFadesInTwoSeconds) {
    auto look = std::make_shared<lf::Material>(glm::vec4(1, 0, 0, 1));
    struct Case {
        std::vector<std::shared_ptr<lf::Material>> shaders;
        int opaqueFrames;
    };
    for (const Case& c : {Case{{look}, 3}, Case{{look, nullptr, look}, 5}}) {
        ShaderDatabase& warmUp = OnCamera(c.shaders);
        int opaque = 0;
        int frames = 0;
        int drawnAsTheyShow = 0;
        while (warmUp.cookShadersObject.Get() && frames < 1000) {
            engine().Step();
            ++frames;
            if (!warmUp.cookShadersObject.Get()) break;
            const bool black = CoverAlpha(warmUp) == 1;
            if (black) ++opaque;
            if (warmUp.cookShadersCover->transparent() != black) ++drawnAsTheyShow;
        }
        EXPECT_EQ(opaque, c.opaqueFrames) << c.shaders.size();
        EXPECT_EQ(drawnAsTheyShow, frames - 1) << "every frame but the one the cover goes";
        EXPECT_NEAR(frames - opaque, 120, 1) << c.shaders.size();
        EXPECT_EQ(engine().FindFirst<lf::MeshDrawer>(), nullptr) << "the cube and the cover go";
        engine().Destroy(warmUp.object());
        engine().Step();
    }
}

// A renderer with programs still to build, which counts what it is asked for.
class ProgramsLeft : public lf::Renderer {
public:
    explicit ProgramsLeft(int programs) : left(programs) {}
    int PrepareShaders(int most) override {
        int n = std::min(most, left);
        left -= n;
        mostAtOnce = std::max(mostAtOnce, n);
        return n;
    }
    int left;
    int mostAtOnce = 0;
};

// The programs go a couple a frame behind the opaque cover; the looks and the fade only
// follow once every one is built, however many there are.
TEST(ShaderWarmUpSpread, TheCoverStaysBlackUntilEveryProgramIsBuiltAFewAFrame) {
    for (int programs : {1, 2, 7, 22}) {
        auto renderer = std::make_unique<ProgramsLeft>(programs);
        ProgramsLeft& counted = *renderer;
        lf::Services services;
        services.Provide<lf::Renderer>(std::move(renderer));
        services.log = std::make_unique<lf::CapturedLog>();
        lf::Engine engine(std::move(services));
        engine.BeginBatch();
        auto& warmUp = engine.CreateObject("Camera").Add<ShaderDatabase>();
        warmUp.shaders = {std::make_shared<lf::Material>(glm::vec4(1, 0, 0, 1))};
        engine.EndBatch();
        int opaque = 0;
        int frames = 0;
        bool builtBeforeTheFade = true;
        while (warmUp.cookShadersObject.Get() && frames < 1000) {
            engine.Step();
            ++frames;
            if (!warmUp.cookShadersObject.Get()) break;
            if (warmUp.cookShadersCover->GetColor("_TintColor").a == 1)
                ++opaque;
            else if (counted.left > 0)
                builtBeforeTheFade = false;
        }
        EXPECT_EQ(counted.left, 0) << programs;
        EXPECT_TRUE(builtBeforeTheFade) << programs;
        EXPECT_LE(counted.mostAtOnce, 2) << programs;
        // A frame for every two programs, then as without them: the cube's first frame,
        // the look's and the one it goes in.
        EXPECT_EQ(opaque, (programs + 1) / 2 + 3) << programs;
        EXPECT_NEAR(frames - opaque, 120, 1) << programs;
    }
}

TEST_F(ShaderDatabaseTest, SwitchedOffItMakesNothingAndAnEmptyListOnlyLiftsTheCover) {
    ShaderDatabase& off = OnCamera({}, false);
    engine().Step();
    EXPECT_EQ(off.cookShadersObject.Get(), nullptr);
    EXPECT_EQ(off.object().transform().childCount(), 0);

    ShaderDatabase& empty = OnCamera({});
    EXPECT_NE(empty.cookShadersObject.Get(), nullptr);
    engine().Step();
    EXPECT_EQ(empty.cookShadersObject.Get(), nullptr);
}

// On a camera, the cover's first frame draws none of the view (the black the cover would
// give), the second lets the cover and the meshes in, the third works the sky out unseen and
// the fourth shows it; the cover is opaque until then and the fade only begins with it.
TEST_F(ShaderDatabaseTest, TheViewComesInUnderTheOpaqueCoverOnePartAFrame) {
    engine().BeginBatch();
    lf::SceneObject& cam = engine().CreateObject("Camera");
    auto& camera = cam.Add<lf::Camera>();
    auto& warmUp = cam.Add<ShaderDatabase>();
    warmUp.shaders = {std::make_shared<lf::Material>(glm::vec4(1, 0, 0, 1))};
    engine().EndBatch();
    auto* cover = warmUp.cookShadersObject.Get();
    ASSERT_NE(cover, nullptr);
    auto coverDrawn = [&] { return cover->Find<lf::MeshDrawer>()->enabled(); };
    struct Frame {
        bool cover, scene;
        lf::CameraClear clear;
        bool sky;
    };
    const Frame frames[] = {{false, false, lf::CameraClear::SolidColor, true},
                            {true, true, lf::CameraClear::SolidColor, true},
                            {true, true, lf::CameraClear::Sky, false},
                            {true, true, lf::CameraClear::Sky, true}};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        // As the frame is drawn.
        engine().Step();
        EXPECT_EQ(coverDrawn(), frames[i].cover);
        EXPECT_EQ(camera.drawsScene, frames[i].scene);
        EXPECT_EQ(camera.clearFlags, frames[i].clear);
        EXPECT_EQ(camera.showsSky, frames[i].sky);
        if (i + 1 < std::size(frames)) {
            EXPECT_EQ(camera.backgroundColor, glm::vec4(0, 0, 0, 1));
            EXPECT_EQ(CoverAlpha(warmUp), 1);
        }
    }
    EXPECT_EQ(camera.backgroundColor, lf::Camera{}.backgroundColor);
    EXPECT_LT(CoverAlpha(warmUp), 1) << "the fade begins with the sky";
}

// With nothing to wear the cover lifts in the first frame, and the view comes back with it.
TEST_F(ShaderDatabaseTest, ACoverLiftedAtOnceHoldsNothingBack) {
    engine().BeginBatch();
    lf::SceneObject& cam = engine().CreateObject("Camera");
    auto& camera = cam.Add<lf::Camera>();
    cam.Add<ShaderDatabase>();
    engine().EndBatch();
    engine().Step();
    EXPECT_EQ(camera.clearFlags, lf::CameraClear::Sky);
    EXPECT_TRUE(camera.drawsScene);
    EXPECT_TRUE(camera.showsSky);
    engine().Step();
    engine().Step();
    EXPECT_EQ(camera.clearFlags, lf::CameraClear::Sky);
}

TEST_F(ShaderDatabaseTest, WhiteFadesTakeFourSecondsAndLeaveNoCover) {
    ShaderDatabase& warmUp = OnCamera({}, false);
    warmUp.StartRoutine(warmUp.WhiteOut());
    EXPECT_EQ(CoverAlpha(warmUp), 0);
    int frames = 0;
    while (warmUp.cookShadersObject.Get() && frames < 1000) {
        engine().Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 240, 1);
    EXPECT_EQ(warmUp.cookShadersCover->GetColor("_TintColor"), glm::vec4(1, 1, 1, 1))
        << "ends opaque white";
}

// With a real GL renderer: a camera's warm-up makes every shading program ready, so a first
// frame with surfaces of every kind (smooth and flat, textured or not, in fog) builds none.
// Without the warm-up the same frame has to build them.
class WarmUpRenderTest : public ::testing::Test {
protected:
    bool Open() {
        lf::WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.hidden = true;
        auto made = lf::GlRenderer::Create(options);
        if (!made) return false;
        renderer_ = made->get();
        lf::Services services;
        services.Provide<lf::Renderer>(std::move(*made));
        services.log = std::make_unique<lf::CapturedLog>();
        engine_ = std::make_unique<lf::Engine>(std::move(services));
        return true;
    }
    ~WarmUpRenderTest() override {
        engine_.reset();
        GameStatics::ResetAll();
    }
    int ProgramsBuiltByTheFirstFrameOfEveryKind(bool warmUp) {
        engine_->BeginBatch();
        lf::SceneObject& cam = engine_->CreateObject("Camera");
        cam.tag = "MainCamera";
        cam.Add<lf::Camera>();
        auto& database = cam.Add<ShaderDatabase>();
        database.cookShadersOnMobiles = warmUp;
        engine_->EndBatch();
        engine_->Step();
        // The programs are built a few a frame behind the cover, which lifts once all are.
        for (int frame = 0; frame < 200 && database.cookShadersObject.Get(); ++frame)
            engine_->Step();
        if (warmUp) {
            EXPECT_EQ(renderer_->PrepareShaders(), 0) << "every program is ready";
        }
        auto picture = std::make_shared<lf::Image>();
        picture->width = picture->height = 2;
        picture->rgba.assign(16, 200);
        for (bool smooth : {false, true})
            for (bool textured : {false, true}) {
                auto look = std::make_shared<lf::Material>(glm::vec4(0.8f, 0.5f, 0.2f, 1));
                if (textured) look->SetMainTexture(picture);
                auto mesh = std::make_shared<const lf::Mesh>(smooth ? lf::Primitives::Cylinder()
                                                                    : lf::Primitives::Box());
                lf::SceneObject& thing = engine_->CreateObject("thing");
                thing.transform().SetPosition({smooth ? 1.0f : -1.0f, textured ? 1.0f : -1.0f, 6});
                thing.Add<lf::MeshDrawer>(mesh, look);
            }
        // Screen UI of every kind: plain and pictured, whole and being filled.
        renderer_->SetUiSource([picture](lf::Engine&, lf::UiDrawList& list) {
            for (bool pictured : {false, true})
                for (float fill : {1.0f, 0.5f}) {
                    lf::UiQuad q;
                    q.rect = {10, 10, 40, 40};
                    if (pictured) q.image = picture;
                    q.radialFill = fill;
                    list.quads.push_back(q);
                }
        });
        engine_->Step();
        return renderer_->stats().programsBuilt;
    }
    lf::GlRenderer* renderer_ = nullptr;
    std::unique_ptr<lf::Engine> engine_;
};

// Drawn: the launch's first frame draws no mesh and no sky, not even a ground reaching past
// the camera; the next three bring the meshes in and make and show the sky, which is only
// worked out once. The player sees the same black in all four.
TEST_F(WarmUpRenderTest, TheFirstCoveredFramesBringTheViewInAndAllShowBlack) {
    if (!Open()) GTEST_SKIP() << "no OpenGL 3.3 here";
    renderer_->SetKeepLastFrame(true);
    engine_->BeginBatch();
    lf::SceneObject& cam = engine_->CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.Add<lf::Camera>();
    cam.Add<ShaderDatabase>().shaders = {std::make_shared<lf::Material>(glm::vec4(1, 0, 0, 1)),
                                         nullptr};
    auto mesh = std::make_shared<const lf::Mesh>(lf::Primitives::Box());
    auto look = std::make_shared<lf::Material>(glm::vec4(0.8f, 0.5f, 0.2f, 1));
    lf::SceneObject& thing = engine_->CreateObject("thing");
    thing.transform().SetPosition({0, 0, 8});
    thing.Add<lf::MeshDrawer>(mesh, look);
    lf::SceneObject& ground = engine_->CreateObject("ground");
    ground.transform().SetPosition({0, -1, 0});
    ground.transform().SetLocalScale({100, 0.1f, 100});
    ground.Add<lf::MeshDrawer>(mesh, look);
    engine_->EndBatch();
    struct Frame {
        bool meshes;
        int skies;
    };
    const Frame frames[] = {{false, 0}, {true, 0}, {true, 1}, {true, 0}};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        engine_->Step();
        const lf::RenderStats& stats = renderer_->stats();
        EXPECT_EQ(stats.meshesDrawn > 0, frames[i].meshes) << "frame " << i + 1;
        EXPECT_EQ(stats.skyGradients, frames[i].skies) << "frame " << i + 1;
        lf::Image frame = renderer_->ReadPixels();
        ASSERT_FALSE(frame.rgba.empty());
        std::size_t lit = 0;
        for (std::size_t p = 0; p < frame.rgba.size(); p += 4)
            if (frame.rgba[p] || frame.rgba[p + 1] || frame.rgba[p + 2]) ++lit;
        EXPECT_EQ(lit, 0u) << "frame " << i + 1;
    }
}

TEST_F(WarmUpRenderTest, AfterTheWarmUpAFirstFrameOfEveryKindBuildsNoShader) {
    if (!Open()) GTEST_SKIP() << "no OpenGL 3.3 here";
    EXPECT_EQ(ProgramsBuiltByTheFirstFrameOfEveryKind(true), 0);
}

TEST_F(WarmUpRenderTest, WithoutTheWarmUpTheSameFrameBuildsShaders) {
    if (!Open()) GTEST_SKIP() << "no OpenGL 3.3 here";
    EXPECT_GT(ProgramsBuiltByTheFirstFrameOfEveryKind(false), 0);
}

}  // namespace
