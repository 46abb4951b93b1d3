#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/ImageIO.h"
#include "platform/render/Light.h"
#include "platform/render/detail/GroundCover.h"

namespace lf {

namespace {
// Pictures and meshes nobody holds any more are freed this often.
constexpr int kPurgeEveryFrames = 120;
// Opaque runs handed to a software rasteriser at a time: its threads start on the nearest
// while this thread transforms the rest (measured on a level: 4 beats 8 and one batch).
constexpr int kSoftwareRunsPerHandOff = 4;

bool SoftwareGl() {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return true;
    for (const char* soft : {"llvmpipe", "softpipe", "SWR", "Software"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// Whether drawing the camera writes every pixel of a w×h window and clears its depth.
bool FillsWindow(const Camera& camera, int w, int h) {
    const bool sky = camera.clearFlags == CameraClear::Sky;
    // A sky under a drawn scene covers the whole viewport; a sky not shown clears instead.
    if (camera.clearFlags != CameraClear::SolidColor &&
        !(sky && (camera.drawsScene || !camera.showsSky)))
        return false;
    // In whole pixels, as DrawCamera sets its viewport.
    glm::ivec4 r(camera.pixelRect());
    return r.x <= 0 && r.y <= 0 && r.x + r.z >= w && r.y + r.w >= h;
}
}  // namespace

Result<std::unique_ptr<GlRenderer>> GlRenderer::Create(const WindowOptions& options) {
    Result<std::unique_ptr<Window>> window = Window::Create(options);
    if (!window) return window.error();
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(std::move(*window)));
    const bool software = SoftwareGl();
    // Multisampling costs a software rasteriser more than it is worth.
    int samples = options.msaaSamples >= 0 ? options.msaaSamples : (software ? 0 : 4);
    if (Status ready = renderer->Init(samples); !ready) return ready.error();
    if (software) renderer->SetRunsPerHandOff(kSoftwareRunsPerHandOff);
    renderer->keepLastFrame_ = options.hidden;
    return renderer;
}

GlRenderer::GlRenderer(std::unique_ptr<Window> window) : window_(std::move(window)) {}

GlRenderer::~GlRenderer() {
    window_->MakeCurrent();
}

Status GlRenderer::Init(int msaaSamples) {
    for (Status pass : {meshPass_.Init(), skyPass_.Init(), uiPass_.Init()})
        if (!pass) return pass;
    msaaSamples_ = msaaSamples;
    if (msaaSamples_ > 0 && !target_.Resize(std::max(window_->drawableWidth(), 1),
                                            std::max(window_->drawableHeight(), 1), msaaSamples_))
        msaaSamples_ = 0;
    cameras_.reserve(8);
    ui_.quads.reserve(256);
    return {};
}

int GlRenderer::PrepareShaders(int most) {
    window_->MakeCurrent();
    int tried = meshPass_.BuildAllPrograms(most);
    return tried + uiPass_.BuildAllPrograms(most - tried);
}

void GlRenderer::Render(Engine& engine) {
    window_->MakeCurrent();
    window_->RefreshSize();
    int w = window_->drawableWidth(), h = window_->drawableHeight();
    if (w <= 0 || h <= 0) return;  // minimised
    Screen& screen = engine.screen();
    screen.width = w;
    screen.height = h;
    screen.dpi = window_->dpi();
    if (!drawing_) return;
    bool multisampled = msaaSamples_ > 0 && target_.Resize(w, h, msaaSamples_);

    stats_ = {};
    if (multisampled)
        target_.BindForDrawing();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);

    cameras_.clear();
    for (Camera* c : renderList_.cameras()) cameras_.push_back(c);
    // Insertion sort: a handful of cameras, equal depths keep their order, no heap.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    // Clearing costs a software rasteriser a pass over every pixel: skipped when the first
    // camera clears the whole window itself.
    if (cameras_.empty() || !FillsWindow(*cameras_.front(), w, h)) {
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glm::vec3 towardsSun(0), sunColor(0);
    if (!renderList_.lights().empty()) {
        const Light& sun = *renderList_.lights().front();
        towardsSun = -sun.direction();
        sunColor = sun.color * sun.intensity;
    }
    meshPass_.Gather(renderList_, meshes_, textures_);
    const int programsBefore = meshPass_.programsBuilt() + uiPass_.programsBuilt();
    const int skiesBefore = skyPass_.gradientsDrawn();
    for (const Camera* c : cameras_) DrawCamera(*c, towardsSun, sunColor);
    stats_.cameras = static_cast<int>(cameras_.size());
    stats_.skyGradients = skyPass_.gradientsDrawn() - skiesBefore;

    if (uiSource_) {
        // A software rasteriser's threads shade the scene while this one collects the UI.
        if (meshPass_.runsPerHandOff() > 0) glFlush();
        ui_.Clear();
        uiSource_(engine, ui_);
        uiPass_.Draw(ui_, w, h, textures_);
        stats_.uiDrawCalls = uiPass_.drawCalls();
    }
    stats_.programsBuilt = meshPass_.programsBuilt() + uiPass_.programsBuilt() - programsBefore;

    if (multisampled) {
        target_.Resolve();
        target_.ShowInWindow(w, h);
    }
    // Read before the swap: afterwards the back buffer's content is undefined.
    if (keepLastFrame_ || screenshotPath_) {
        FrameTarget::Read(multisampled ? target_.resolvedFramebuffer() : 0, w, h, lastFrame_,
                          multisampled ? GL_COLOR_ATTACHMENT0 : GL_BACK);
        frameKept_ = true;
    }
    if (screenshotPath_) {
        Status saved = WritePng(*screenshotPath_, lastFrame_);
        screenshotError_ = saved ? "" : saved.error().message;
        screenshotPath_.reset();
    }
    window_->SwapBuffers();
    lastSize_ = {w, h};
    if (++frames_ % kPurgeEveryFrames == 0) {
        meshes_.Purge();
        textures_.Purge();
    }
}

void GlRenderer::DrawCamera(const Camera& camera, glm::vec3 towardsSun, glm::vec3 sunColor) {
    glm::vec4 r = camera.pixelRect();
    auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    auto cw = static_cast<GLsizei>(r.z), ch = static_cast<GLsizei>(r.w);
    if (cw <= 0 || ch <= 0) return;
    glViewport(x, y, cw, ch);
    glScissor(x, y, cw, ch);
    glEnable(GL_SCISSOR_TEST);
    CameraView view = CameraView::Of(camera);
    meshPass_.Prepare(view);
    glDepthMask(GL_TRUE);
    const bool sky = camera.clearFlags == CameraClear::Sky;
    const bool skyShown = sky && camera.showsSky;
    if (camera.clearFlags == CameraClear::SolidColor || (sky && !skyShown)) {
        glm::vec4 c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const glm::ivec4 viewport{x, y, cw, ch};
    const float tanHalfFov = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const GroundCover ground =
        GroundCover::Of(view, {tanHalfFov * camera.aspect(), tanHalfFov}, settings_);
    // The sky goes down first, for the scene to cover, except where its ground will.
    const int skyHidden = ground.RowsHidingSky(ch);
    const bool skyUnder = skyShown && camera.drawsScene &&
                          skyPass_.LayUnder(view, camera.fieldOfView, camera.aspect(), settings_,
                                            towardsSun, sunColor, viewport, skyHidden);
    if (skyUnder) stats_.skyRowsHidden += skyHidden;
    if (skyShown || camera.clearFlags == CameraClear::DepthOnly) glClear(GL_DEPTH_BUFFER_BIT);
    if (sky && !skyShown)
        skyPass_.Prepare(view, camera.fieldOfView, camera.aspect(), settings_, towardsSun, sunColor,
                         viewport);
    if (!camera.drawsScene) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // A hair short of the fog's start, for rounding in the distances the shader works out.
    const int fogFreeRows =
        settings_.fog ? ground.RowsWithin(settings_.fogStart * ground.widestRayCos() * 0.999f, ch)
                      : 0;
    meshPass_.DrawOpaque(view, settings_, renderList_, viewport, fogFreeRows);
    stats_.fogFreeRows += fogFreeRows;
    // With no picture of the sky, it is worked out in the pixels nothing covers.
    if (skyShown && !skyUnder)
        skyPass_.Draw(view, camera.fieldOfView, camera.aspect(), settings_, towardsSun, sunColor,
                      viewport);
    meshPass_.DrawBlended(view, settings_, renderList_);
    stats_.meshesDrawn += meshPass_.drawn();
    stats_.meshesCulled += meshPass_.culled();
    stats_.drawCalls += meshPass_.drawCalls();
    glDisable(GL_SCISSOR_TEST);
}

Image GlRenderer::ReadPixels() {
    if (frameKept_) return lastFrame_;
    if (lastSize_.x <= 0) return {};
    // Not kept: the resolved multisampled frame is still there; otherwise the window's
    // front buffer holds it, as far as the window system lets it be read.
    window_->MakeCurrent();
    Image frame;
    bool multisampled =
        msaaSamples_ > 0 && target_.width() == lastSize_.x && target_.height() == lastSize_.y;
    FrameTarget::Read(multisampled ? target_.resolvedFramebuffer() : 0, lastSize_.x, lastSize_.y,
                      frame, multisampled ? GL_COLOR_ATTACHMENT0 : GL_FRONT);
    return frame;
}

void GlRenderer::WaitForGpu() {
    window_->MakeCurrent();
    glFinish();
}

}  // namespace lf
