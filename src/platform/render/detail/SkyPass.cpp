/*
 * Keeps the sky gradient in an offscreen texture and copies it under the scene. LayUnder and
 * Prepare both turn their arguments into a Look through LookOf, and EnsureGradient compares that
 * with drawn_, the look the texture holds, before DrawGradient renders again. When pictureValid_
 * ends up false, LayUnder reports it and Draw can shade the gradient straight into the frame
 * instead. Init has to succeed first, and the GL context must be current throughout.
 */
#include "platform/render/detail/SkyPass.h"

#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/detail/ShaderSources.h"

namespace lf {

// Both programs are built before the GL objects are made, so a shader failure returns with the
// three ids still 0.
Status SkyPass::Init() {
    if (Status built = gradient_.Build(shaders::kSkyVertex, shaders::kSkyFragment); !built)
        return built;
    if (Status built = copy_.Build(shaders::kSkyCopyVertex, shaders::kSkyCopyFragment); !built)
        return built;
    viewToWorld_ = gradient_.Uniform("uViewToWorld");
    tanHalfFov_ = gradient_.Uniform("uTanHalfFov");
    top_ = gradient_.Uniform("uTop");
    horizon_ = gradient_.Uniform("uHorizon");
    ground_ = gradient_.Uniform("uGround");
    inverseExponent_ = gradient_.Uniform("uInverseExponent");
    sunDir_ = gradient_.Uniform("uSunDir");
    sunColor_ = gradient_.Uniform("uSunColor");
    copySky_ = copy_.Uniform("uSky");
    // Core profile draws need a vertex array even when the shader makes the vertices.
    glGenVertexArrays(1, &vao_);
    glGenTextures(1, &picture_);
    glBindTexture(GL_TEXTURE_2D, picture_);
    // The default minifying filter reads mip levels, and this texture only gets level 0. Nearest
    // also hands back each stored texel unblended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &pictureFbo_);
    return {};
}

SkyPass::~SkyPass() {
    if (pictureFbo_) glDeleteFramebuffers(1, &pictureFbo_);
    if (picture_) glDeleteTextures(1, &picture_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void SkyPass::DrawGradient(const Look& look) {
    glBindTexture(GL_TEXTURE_2D, picture_);
    // New storage is needed only for a new size or after a failed attempt; a change of colour or
    // direction renders into the texture already attached.
    if (look.size != drawn_.size || !pictureValid_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, look.size.x, look.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, pictureFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, pictureFbo_);
    }
    // Unbound so that the texture is not a sampling source while it is being rendered into.
    glBindTexture(GL_TEXTURE_2D, 0);
    // A viewport of zero width or height also ends here, since an attachment without area leaves
    // the framebuffer incomplete.
    pictureValid_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!pictureValid_) return;
    glViewport(0, 0, look.size.x, look.size.y);
    // The scissor box is in window coordinates and would clip the picture, whose own corner is at
    // 0, 0.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    UseGradient(look);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Recorded only once drawn. After the early return above drawn_ is out of date, but
    // pictureValid_ is false and forces another attempt.
    drawn_ = look;
    ++gradientsDrawn_;
}

// Uniform calls act on the program in use, so Use comes first. The caller binds the vertex array.
void SkyPass::UseGradient(const Look& look) {
    gradient_.Use();
    glUniformMatrix3fv(viewToWorld_, 1, GL_FALSE, glm::value_ptr(look.viewToWorld));
    glUniform2fv(tanHalfFov_, 1, glm::value_ptr(look.tanHalfFov));
    glUniform3fv(top_, 1, glm::value_ptr(look.top));
    glUniform3fv(horizon_, 1, glm::value_ptr(look.horizon));
    glUniform3fv(ground_, 1, glm::value_ptr(look.ground));
    glUniform1f(inverseExponent_, look.inverseExponent);
    glUniform3fv(sunDir_, 1, glm::value_ptr(look.towardsSun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(look.sunColor));
}

SkyPass::Look SkyPass::LookOf(const CameraView& view, float fieldOfView, float aspect,
                              const RenderSettings& s, glm::vec3 towardsSun, glm::vec3 sunColor,
                              glm::ivec4 viewport) {
    // Directions only: the sky is infinitely far, so the camera's position drops out.
    // The view's rotation part is orthogonal, so its transpose undoes it.
    Look look;
    look.viewToWorld = glm::transpose(glm::mat3(view.view));
    // The angle is in degrees and spans the view's height; the aspect widens it. At 90 degrees and
    // an aspect of 1.5 the pair is 1.5, 1.
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    look.tanHalfFov = {tanHalf * aspect, tanHalf};
    look.top = s.skyTop;
    look.horizon = s.skyHorizon;
    look.ground = s.skyGround;
    // The floor keeps the division finite: an exponent of 2 gives 0.5, and 0 or less gives 100.
    look.inverseExponent = 1.0f / (s.skyExponent > 0.01f ? s.skyExponent : 0.01f);
    look.towardsSun = towardsSun;
    look.sunColor = sunColor;
    // Only the size is kept, so moving a viewport without resizing it does not redo the gradient.
    look.size = {viewport.z, viewport.w};
    return look;
}

void SkyPass::EnsureGradient(const Look& look, glm::ivec4 viewport) {
    if (pictureValid_ && look == drawn_) return;
    GLint target = 0;
    // Asked of GL rather than assumed to be 0, because the caller may be drawing into a
    // framebuffer of its own.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    DrawGradient(look);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    // DrawGradient has set its own viewport and turned the scissor test off, so both are put back
    // whether or not it succeeded.
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void SkyPass::Prepare(const CameraView& view, float fieldOfView, float aspect,
                      const RenderSettings& s, glm::vec3 towardsSun, glm::vec3 sunColor,
                      glm::ivec4 viewport) {
    EnsureGradient(LookOf(view, fieldOfView, aspect, s, towardsSun, sunColor, viewport), viewport);
}

bool SkyPass::LayUnder(const CameraView& view, float fieldOfView, float aspect,
                       const RenderSettings& s, glm::vec3 towardsSun, glm::vec3 sunColor,
                       glm::ivec4 viewport, int hiddenRows) {
    EnsureGradient(LookOf(view, fieldOfView, aspect, s, towardsSun, sunColor, viewport), viewport);
    if (!pictureValid_) return false;
    // The ground covers every row, so there is nothing to copy, yet true still tells the caller
    // that Draw is not needed.
    if (hiddenRows >= viewport.w) return true;
    // Window rows count upwards, so raising the box's lower edge skips the bottom ones: 200 hidden
    // rows of a 600 high viewport at y 0 leave a box from y 200, 400 high. The cut takes effect
    // only while the scissor test is on.
    if (hiddenRows > 0)
        glScissor(viewport.x, viewport.y + hiddenRows, viewport.z, viewport.w - hiddenRows);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    copy_.Use();
    glUniform1i(copySky_, 0);
    glBindTexture(GL_TEXTURE_2D, picture_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return true;
}

void SkyPass::Draw(const CameraView& view, float fieldOfView, float aspect, const RenderSettings& s,
                   glm::vec3 towardsSun, glm::vec3 sunColor, glm::ivec4 viewport) {
    // No picture to keep it in: worked out in place, every frame, into what the scene left.
    const Look look = LookOf(view, fieldOfView, aspect, s, towardsSun, sunColor, viewport);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    UseGradient(look);
    // At the far plane: drawn only where the depth buffer is still clear.
    glEnable(GL_DEPTH_TEST);
    // A strict less would reject the sky exactly where the cleared depth equals its own.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace lf
