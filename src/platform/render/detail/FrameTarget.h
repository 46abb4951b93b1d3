// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_FRAMETARGET_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_FRAMETARGET_H

#include "platform/render/Image.h"
#include "platform/render/detail/Gl.h"

namespace lf {

// A multisampled frame drawn off-window, resolved into a plain buffer that can be read
// back and shown in the window. Without multisampling the renderer draws straight into
// the window and needs none of this.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Keeps the buffers when nothing changed. False if GL refused the buffers.
    bool Resize(int width, int height, int samples);
    void BindForDrawing() const;
    // Makes the finished frame readable; call once the frame is drawn.
    void Resolve() const;
    void ShowInWindow(int windowWidth, int windowHeight) const;
    GLuint resolvedFramebuffer() const { return samples_ > 0 ? resolveFbo_ : drawFbo_; }

    // Reads a framebuffer's `buffer` (for the window's, 0 with GL_BACK or GL_FRONT) into
    // `out`, rows from the top, alpha opaque. Reuses out's memory when the size holds.
    static void Read(GLuint framebuffer, int width, int height, Image& out, GLenum buffer);

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

private:
    void Release();

    GLuint drawFbo_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    GLuint resolveFbo_ = 0;
    GLuint resolveBuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_FRAMETARGET_H
