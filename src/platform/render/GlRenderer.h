#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

// Built on parts of the engine that are closed to the game: opened for these includes only.
#pragma push_macro("LANEFIRE_ENGINE_INSIDE")
#undef LANEFIRE_ENGINE_INSIDE
#define LANEFIRE_ENGINE_INSIDE
#include "platform/render/detail/FrameTarget.h"
#include "platform/render/detail/MeshCache.h"
#include "platform/render/detail/MeshPass.h"
#include "platform/render/detail/SkyPass.h"
#include "platform/render/detail/TextureCache.h"
#include "platform/render/detail/UiPass.h"
#pragma pop_macro("LANEFIRE_ENGINE_INSIDE")

namespace lf {

class Camera;

// What the last frame cost, for tests and the frame-rate overlay.
struct RenderStats {
    int cameras = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int drawCalls = 0;  // of meshes; renderers sharing a mesh and material draw as one
    int uiDrawCalls = 0;
    int programsBuilt = 0;  // shading programs this frame had to build first
    int skyGradients = 0;   // skies worked out anew: 0 while the view and the colours stay
    // Rows at the bottom of the cameras' views left to the promised ground
    // (RenderSettings::groundArea): with no sky laid, and with no fog worked out.
    int skyRowsHidden = 0;
    int fogFreeRows = 0;
};

// The OpenGL 3.3 renderer. Owns its window; forward SDL events to window().
class GlRenderer : public Renderer {
public:
    // Null, with `error` saying why, when no window or GL context can be made.
    static Result<std::unique_ptr<GlRenderer>> Create(const WindowOptions& options);
    ~GlRenderer() override;

    // Also sets engine.screen() to the drawable size before any camera maths runs.
    void Render(Engine& engine) override;
    int PrepareShaders(int most = kEveryShader) override;
    bool draws() const override { return true; }

    // Reading a frame back costs a wait for the GPU and a copy, so it is only done when
    // asked: every frame while keepLastFrame is on (the default for hidden windows,
    // which exist for screenshots and tests), or once for a requested screenshot.
    void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    // How many opaque runs go to the rasteriser at a time (0: the whole frame at its end);
    // set for a software rasteriser, whose threads then shade while the rest is prepared.
    void SetRunsPerHandOff(int runs) { meshPass_.SetRunsPerHandOff(runs); }
    bool keepLastFrame() const { return keepLastFrame_; }
    // The last frame kept; without one, read back from the window's front buffer (fine
    // for a visible, uncovered window; RequestScreenshot is the sure way).
    Image ReadPixels() override;
    // Saves the next rendered frame as a PNG; the outcome is in screenshotError().
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool screenshotPending() const { return screenshotPath_.has_value(); }
    const std::string& screenshotError() const { return screenshotError_; }

    // With drawing off, Render only keeps engine.screen() up to date: a headless run that
    // wants just its last frame skips the cost of drawing all the others.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }

    // Blocks until the GPU has finished every frame handed to it.
    void WaitForGpu();

    Window& window() { return *window_; }
    const RenderStats& stats() const { return stats_; }
    int msaaSamples() const { return msaaSamples_; }
    const MeshCache& meshCache() const { return meshes_; }
    const TextureCache& textureCache() const { return textures_; }

private:
    explicit GlRenderer(std::unique_ptr<Window> window);
    Status Init(int msaaSamples);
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
    bool keepLastFrame_ = false;
    bool drawing_ = true;
    bool frameKept_ = false;
    Image lastFrame_;
    std::optional<std::string> screenshotPath_;
    std::string screenshotError_;
    glm::ivec2 lastSize_{0, 0};
    std::int64_t frames_ = 0;
};

}  // namespace lf
