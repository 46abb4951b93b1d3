#include "platform/render/detail/FrameTarget.h"

#include <algorithm>

namespace lf {

namespace {

GLuint MakeRenderbuffer(GLenum format, int width, int height, int samples) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return rb;
}

}  // namespace

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    GLuint fbos[] = {drawFbo_, resolveFbo_};
    GLuint rbs[] = {colorBuffer_, depthBuffer_, resolveBuffer_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    drawFbo_ = resolveFbo_ = colorBuffer_ = depthBuffer_ = resolveBuffer_ = 0;
    width_ = height_ = 0;
}

bool FrameTarget::Resize(int width, int height, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (samples == 1) samples = 0;
    if (width == width_ && height == height_ && samples == samples_ && drawFbo_) return true;
    Release();
    samples_ = samples;

    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    colorBuffer_ = MakeRenderbuffer(GL_RGBA8, width, height, samples);
    depthBuffer_ = MakeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    if (ok && samples > 0) {
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        resolveBuffer_ = MakeRenderbuffer(GL_RGBA8, width, height, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  resolveBuffer_);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void FrameTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
}

void FrameTarget::Resolve() const {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void FrameTarget::ShowInWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Read(GLuint framebuffer, int width, int height, Image& out, GLenum buffer) {
    std::size_t row = static_cast<std::size_t>(width) * 4;
    if (out.width != width || out.height != height) {
        out.width = width;
        out.height = height;
        out.rgba.assign(row * static_cast<std::size_t>(height), 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    if (framebuffer == 0) glReadBuffer(GL_BACK);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run from the bottom; pictures run from the top. Swap in place.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = out.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = out.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::swap_ranges(a, a + row, b);
    }
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    ++out.version;
}

}  // namespace lf
