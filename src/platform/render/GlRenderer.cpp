#include "platform/render/GlRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/Light.h"

namespace lf {

namespace {
// Pictures and meshes nobody holds any more are freed this often.
constexpr int kPurgeEveryFrames = 120;
}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(const WindowOptions& options, std::string& error) {
    std::unique_ptr<Window> window = Window::Create(options, error);
    if (!window) return nullptr;
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(std::move(window)));
    if (!renderer->Init(options.msaaSamples, error)) return nullptr;
    return renderer;
}

GlRenderer::GlRenderer(std::unique_ptr<Window> window) : window_(std::move(window)) {}

GlRenderer::~GlRenderer() { window_->MakeCurrent(); }

bool GlRenderer::Init(int msaaSamples, std::string& error) {
    if (!meshPass_.Init(error) || !skyPass_.Init(error) || !uiPass_.Init(error)) return false;
    msaaSamples_ = msaaSamples;
    if (!target_.Resize(std::max(window_->drawableWidth(), 1),
                        std::max(window_->drawableHeight(), 1), msaaSamples_) &&
        !target_.Resize(std::max(window_->drawableWidth(), 1),
                        std::max(window_->drawableHeight(), 1), 0)) {
        error = "Couldn't make the frame buffers";
        return false;
    }
    cameras_.reserve(8);
    ui_.quads.reserve(256);
    return true;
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
    if (!target_.Resize(w, h, msaaSamples_) && !target_.Resize(w, h, 0)) return;

    stats_ = {};
    target_.BindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    cameras_.clear();
    for (Camera* c : renderList_.cameras()) cameras_.push_back(c);
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    glm::vec3 towardsSun(0), sunColor(0);
    if (!renderList_.lights().empty()) {
        const Light& sun = *renderList_.lights().front();
        towardsSun = -sun.direction();
        sunColor = sun.color * sun.intensity;
    }
    meshPass_.Gather(renderList_, meshes_, textures_);
    for (const Camera* c : cameras_) DrawCamera(*c, towardsSun, sunColor);
    stats_.cameras = static_cast<int>(cameras_.size());

    if (uiSource_) {
        ui_.Clear();
        uiSource_(engine, ui_);
        uiPass_.Draw(ui_, w, h, textures_);
        stats_.uiDrawCalls = uiPass_.drawCalls();
    }

    target_.Resolve();
    target_.ShowInWindow(w, h);
    window_->SwapBuffers();
    rendered_ = true;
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
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClear::Sky:
            glClear(GL_DEPTH_BUFFER_BIT);
            skyPass_.Draw(view, settings_, towardsSun, sunColor);
            break;
        case CameraClear::SolidColor: {
            glm::vec4 c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    meshPass_.Draw(view, settings_, renderList_);
    stats_.meshesDrawn += meshPass_.drawn();
    stats_.meshesCulled += meshPass_.culled();
    glDisable(GL_SCISSOR_TEST);
}

Image GlRenderer::ReadPixels() {
    if (!rendered_) return {};
    window_->MakeCurrent();
    return target_.Read();
}

}  // namespace lf
