#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameTarget.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshPass.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkyPass.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiPass.h"
#include "platform/render/Window.h"

namespace lf {

class Camera;

// What the last frame cost, for tests and the frame-rate overlay.
struct RenderStats {
    int cameras = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int uiDrawCalls = 0;
};

// The OpenGL 3.3 renderer. Owns its window; forward SDL events to window().
class GlRenderer : public Renderer {
public:
    // Null, with `error` saying why, when no window or GL context can be made.
    static std::unique_ptr<GlRenderer> Create(const WindowOptions& options, std::string& error);
    ~GlRenderer() override;

    // Also sets engine.screen() to the drawable size before any camera maths runs.
    void Render(Engine& engine) override;
    Image ReadPixels() override;

    Window& window() { return *window_; }
    const RenderStats& stats() const { return stats_; }
    const MeshCache& meshCache() const { return meshes_; }
    const TextureCache& textureCache() const { return textures_; }

private:
    explicit GlRenderer(std::unique_ptr<Window> window);
    bool Init(int msaaSamples, std::string& error);
    void DrawCamera(const Camera& camera, glm::vec3 towardsSun, glm::vec3 sunColor);

    // Declared first: the GL objects below go while its context still exists.
    std::unique_ptr<Window> window_;
    MeshCache meshes_;
    TextureCache textures_;
    FrameTarget target_;
    MeshPass meshPass_;
    SkyPass skyPass_;
    UiPass uiPass_;
    UiDrawList ui_;
    std::vector<Camera*> cameras_;
    RenderStats stats_;
    int msaaSamples_ = 0;
    bool rendered_ = false;
    std::int64_t frames_ = 0;
};

}  // namespace lf
