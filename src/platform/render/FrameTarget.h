#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Image.h"

namespace lf {

// The frame is drawn off-window first: it can then be read back at any time (for
// screenshots and tests) and looks the same on every window system. With
// multisampling it is resolved into a plain buffer before it is read or shown.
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
    // The resolved frame, rows from the top, alpha forced opaque.
    Image Read() const;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

private:
    void Release();
    GLuint readable() const { return samples_ > 0 ? resolveFbo_ : drawFbo_; }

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
