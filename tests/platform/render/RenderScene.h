#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"

// An engine drawing through a hidden GL window of 320×180. Skips the test when this
// machine can make no OpenGL 3.3 context.
class RenderScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        lf::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        auto made = lf::GlRenderer::Create(options);
        if (!made)
            GTEST_SKIP() << "No OpenGL 3.3 context on this machine: " << made.error().message;
        std::unique_ptr<lf::GlRenderer> renderer = std::move(*made);
        renderer_ = renderer.get();
        renderer_->settings().fog = false;
        lf::Services services;
        services.Provide<lf::Renderer>(std::move(renderer));
        services.log = std::make_unique<lf::CapturedLog>();
        engine_ = std::make_unique<lf::Engine>(std::move(services));
        // The renderer sets this on every frame; camera maths before the first one needs it too.
        engine_->screen().width = kWidth;
        engine_->screen().height = kHeight;
    }

    lf::Engine& engine() { return *engine_; }
    lf::GlRenderer& renderer() { return *renderer_; }

    // At the origin looking along +z, clearing to `background`.
    lf::Camera& MakeCamera(glm::vec4 background = {0, 0, 1, 1}) {
        lf::SceneObject& o = engine_->CreateObject("Camera");
        o.tag = "MainCamera";
        auto& camera = o.Add<lf::Camera>();
        camera.clearFlags = lf::CameraClear::SolidColor;
        camera.backgroundColor = background;
        return camera;
    }

    static std::shared_ptr<lf::Material> Unlit(glm::vec4 color) {
        auto m = std::make_shared<lf::Material>(color);
        m->unlit = true;
        return m;
    }

    lf::MeshDrawer& MakeMesh(const lf::Mesh& mesh, std::shared_ptr<lf::Material> material,
                             glm::vec3 position, const std::string& name = "Mesh") {
        lf::SceneObject& o = engine_->CreateObject(name);
        o.transform().SetPosition(position);
        return o.Add<lf::MeshDrawer>(std::make_shared<const lf::Mesh>(mesh), std::move(material));
    }

    lf::Image Frame() {
        engine_->Step();
        return renderer_->ReadPixels();
    }

    // x, y in pixels from the bottom-left corner, as the screen counts them.
    static glm::ivec4 Pixel(const lf::Image& image, int x, int y) {
        std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
    }

    static bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance = 2) {
        glm::ivec4 d = glm::abs(a - b);
        return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
    }

    std::unique_ptr<lf::Engine> engine_;
    lf::GlRenderer* renderer_ = nullptr;
};

// Prints pixels as (r, g, b, a) in failure messages; found by lookup in glm's namespace.
namespace glm {
inline void PrintTo(const ivec4& p, std::ostream* os) {
    *os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}
}  // namespace glm
