#include "platform/render/detail/SkyPass.h"

#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/detail/ShaderSources.h"

namespace lf {

Status SkyPass::Init() {
    if (Status built = program_.Build(shaders::kSkyVertex, shaders::kSkyFragment); !built)
        return built;
    viewToWorld_ = program_.Uniform("uViewToWorld");
    tanHalfFov_ = program_.Uniform("uTanHalfFov");
    top_ = program_.Uniform("uTop");
    horizon_ = program_.Uniform("uHorizon");
    ground_ = program_.Uniform("uGround");
    inverseExponent_ = program_.Uniform("uInverseExponent");
    sunDir_ = program_.Uniform("uSunDir");
    sunColor_ = program_.Uniform("uSunColor");
    // Core profile draws need a vertex array even when the shader makes the vertices.
    glGenVertexArrays(1, &vao_);
    return {};
}

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void SkyPass::Draw(const CameraView& view, float fieldOfView, float aspect, const RenderSettings& s,
                   glm::vec3 towardsSun, glm::vec3 sunColor) {
    // Directions only: the sky is infinitely far, so the camera's position drops out.
    // The view's rotation part is orthogonal, so its transpose undoes it.
    glm::mat3 viewToWorld = glm::transpose(glm::mat3(view.view));
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    program_.Use();
    glUniformMatrix3fv(viewToWorld_, 1, GL_FALSE, glm::value_ptr(viewToWorld));
    glUniform2f(tanHalfFov_, tanHalf * aspect, tanHalf);
    glUniform3fv(top_, 1, glm::value_ptr(s.skyTop));
    glUniform3fv(horizon_, 1, glm::value_ptr(s.skyHorizon));
    glUniform3fv(ground_, 1, glm::value_ptr(s.skyGround));
    glUniform1f(inverseExponent_, 1.0f / (s.skyExponent > 0.01f ? s.skyExponent : 0.01f));
    glUniform3fv(sunDir_, 1, glm::value_ptr(towardsSun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(sunColor));
    // At the far plane: drawn only where the depth buffer is still clear.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace lf
