#include "presentation/ShaderDatabase.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace {

constexpr const char* kTint = "_TintColor";
constexpr float kFadeInPerSecond = 0.5f;  // the cover goes in 2 s
constexpr float kWhitePerSecond = 0.25f;  // the white fades take 4 s
// Shading programs built a frame behind the cover: all at once they would hold the launch's
// first frame up for the driver to build every one.
constexpr int kProgramsPerFrame = 2;

std::shared_ptr<const lf::Mesh> Cube() {
    static const auto cube = std::make_shared<const lf::Mesh>(lf::Primitives::Box());
    return cube;
}

// The cover: one sheet across the view, facing the camera.
std::shared_ptr<const lf::Mesh> Sheet() {
    static const auto sheet = std::make_shared<const lf::Mesh>(lf::Primitives::Quad());
    return sheet;
}

}  // namespace

void ShaderDatabase::SetUp() {
    if (!cookShadersOnMobiles) return;
    if (!cookShadersCover) cookShadersCover = std::make_shared<lf::Material>();
    if (!cookShadersCover->HasProperty(kTint))
        Log("ShaderDatabase: the cover material has no _TintColor; setting one");
    CreateCameraCoverPlane();
    Tint({0, 0, 0, 1});
    // Opaque black shows the same pixels whether it blends or not; drawn solid it fills the
    // depth buffer, so the rasteriser skips everything behind it until the fade.
    cookShadersCover->blendMode = lf::BlendMode::Opaque;
    HoldTheViewOff();
}

void ShaderDatabase::StartStep() {
    if (!cookShadersOnMobiles) return;
    if (held_) StartRoutine(LetTheViewIn());
    StartRoutine(CookShaders());
}

void ShaderDatabase::HoldTheViewOff() {
    auto* camera = object().Find<lf::Camera>();
    lf::SceneObject* cover = cookShadersObject.Get();
    if (!camera || !cover) return;
    held_ = HeldView{camera->clearFlags, camera->backgroundColor};
    // The black the cover would draw, and nothing else: not even the cover is drawn.
    camera->clearFlags = lf::CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    camera->drawsScene = false;
    if (auto* drawer = cover->Find<lf::MeshDrawer>()) drawer->SetEnabled(false);
}

void ShaderDatabase::LetTheMeshesIn() {
    if (!held_) return;
    if (auto* camera = object().Find<lf::Camera>()) camera->drawsScene = true;
    if (lf::SceneObject* cover = cookShadersObject.Get())
        if (auto* drawer = cover->Find<lf::MeshDrawer>()) drawer->SetEnabled(true);
}

// The sky is worked out behind the black, to be shown from the next frame.
void ShaderDatabase::MakeTheSky() {
    if (!held_) return;
    if (auto* camera = object().Find<lf::Camera>()) {
        camera->clearFlags = held_->clearFlags;
        camera->showsSky = false;
    }
}

void ShaderDatabase::LetTheSkyIn() {
    if (!held_) return;
    if (auto* camera = object().Find<lf::Camera>()) {
        camera->clearFlags = held_->clearFlags;
        camera->backgroundColor = held_->backgroundColor;
        camera->showsSky = true;
    }
    held_.reset();
}

lf::Routine ShaderDatabase::LetTheViewIn() {
    co_await lf::NextFrame{};
    LetTheMeshesIn();
    co_await lf::NextFrame{};
    MakeTheSky();
    co_await lf::NextFrame{};
    LetTheSkyIn();
}

lf::SceneObject& ShaderDatabase::CreateCameraCoverPlane() {
    if (!cookShadersCover) cookShadersCover = std::make_shared<lf::Material>();
    cookShadersCover->unlit = true;
    cookShadersCover->doubleSided = true;
    cookShadersCover->blendMode = lf::BlendMode::Transparent;
    lf::SceneObject& cover = engine().CreateObject("CameraCover", &transform());
    // 0.8 ahead and 2.4 by 1.5, it fills any view up to 86 degrees high.
    cover.transform().SetLocalPosition({0, 0, 0.8f});
    cover.transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    cover.transform().SetLocalScale({1.5f * 1.6f, 1.5f, 1});
    cover.Add<lf::MeshDrawer>(Sheet(), cookShadersCover);
    cookShadersObject = cover;
    return cover;
}

void ShaderDatabase::DestroyCameraCoverPlane() {
    // Without the cover, whatever is held back would show as missing.
    LetTheMeshesIn();
    LetTheSkyIn();
    // Out of sight at once; the object itself goes at the end of the frame.
    if (lf::SceneObject* cover = cookShadersObject.Get()) {
        cover->SetActiveFlag(false);
        engine().Destroy(*cover);
    }
    cookShadersObject = nullptr;
}

void ShaderDatabase::Tint(glm::vec4 tint) {
    tint.a = glm::clamp(tint.a, 0.0f, 1.0f);
    // The fades follow two layers of the tint, each at `a`: what shows through is (1 - a)^2.
    // One sheet at a(2 - a) shows the same and blends the screen once, not twice.
    tint.a *= 2 - tint.a;
    if (cookShadersCover) cookShadersCover->SetColor(kTint, tint);
}

lf::Routine ShaderDatabase::CookShaders() {
    // The scene's own draws build what they need; the rest follow a couple a frame.
    lf::Renderer& renderer = engine().Get<lf::Renderer>();
    while (renderer.PrepareShaders(kProgramsPerFrame) > 0) co_await lf::NextFrame{};
    if (shaders.empty()) {
        DestroyCameraCoverPlane();
        co_return;
    }
    auto look = std::make_shared<lf::Material>(shaders.front() ? *shaders.front() : lf::Material{});
    lf::SceneObject& cube = engine().CreateObject("ShaderTestCube", &transform());
    cube.transform().SetLocalPosition({0, 0, 4});
    auto& drawer = cube.Add<lf::MeshDrawer>(Cube(), look);
    lf::Ref<lf::SceneObject> testCube = cube;
    co_await lf::NextFrame{};
    for (const std::shared_ptr<lf::Material>& shader : shaders) {
        if (shader && testCube.Get()) {
            *look = *shader;
            drawer.SetMaterial(look);
        }
        co_await lf::NextFrame{};
    }
    if (lf::SceneObject* spent = testCube.Get()) {
        spent->SetActiveFlag(false);
        engine().Destroy(*spent);
    }
    co_await lf::NextFrame{};

    float alpha = 1;
    cookShadersCover->blendMode = lf::BlendMode::Transparent;
    for (;;) {
        alpha -= engine().time().frameTime() * kFadeInPerSecond;
        Tint({0, 0, 0, alpha});
        if (alpha <= 0) break;
        co_await lf::NextFrame{};
    }
    DestroyCameraCoverPlane();
}

lf::Routine ShaderDatabase::WhiteOut() {
    CreateCameraCoverPlane();
    float alpha = 0;
    Tint({1, 1, 1, alpha});
    while (alpha < 1) {
        co_await lf::NextFrame{};
        alpha += engine().time().frameTime() * kWhitePerSecond;
        Tint({1, 1, 1, alpha});
    }
    DestroyCameraCoverPlane();
}

lf::Routine ShaderDatabase::WhiteIn() {
    CreateCameraCoverPlane();
    float alpha = 1;
    Tint({1, 1, 1, alpha});
    while (alpha > 0) {
        co_await lf::NextFrame{};
        alpha -= engine().time().frameTime() * kWhitePerSecond;
        Tint({1, 1, 1, alpha});
    }
    DestroyCameraCoverPlane();
}
