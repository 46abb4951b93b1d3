/*
 * Draws the sky from its gradient settings and the sun's direction and colour, as one triangle
 * whose vertices come from the shader. With depth testing off it paints over what it covers, so
 * meshes have to be drawn after it. Init must succeed first. Draw leaves depth testing, blending
 * and culling off for the next pass to set.
 */
#include "platform/render/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderSources.h"

namespace lf {

bool SkyPass::Init(std::string& error) {
    if (!program_.Build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    inverseViewProj_ = program_.Uniform("uInverseViewProj");
    top_ = program_.Uniform("uTop");
    horizon_ = program_.Uniform("uHorizon");
    ground_ = program_.Uniform("uGround");
    exponent_ = program_.Uniform("uExponent");
    sunDir_ = program_.Uniform("uSunDir");
    sunColor_ = program_.Uniform("uSunColor");
    // Core profile draws need a vertex array even when the shader makes the vertices.
    glGenVertexArrays(1, &vao_);
    return true;
}

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void SkyPass::Draw(const CameraView& view, const RenderSettings& s, glm::vec3 towardsSun,
                   glm::vec3 sunColor) {
    // Directions only: the sky is infinitely far, so the camera's position drops out.
    glm::mat4 rotationOnly = glm::mat4(glm::mat3(view.view));
    // Leads from clip space back to world directions.
    glm::mat4 inverse = glm::inverse(view.projection * rotationOnly);
    program_.Use();
    glUniformMatrix4fv(inverseViewProj_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(top_, 1, glm::value_ptr(s.skyTop));
    glUniform3fv(horizon_, 1, glm::value_ptr(s.skyHorizon));
    glUniform3fv(ground_, 1, glm::value_ptr(s.skyGround));
    // Keeps the exponent positive: 0 or a negative setting becomes 0.01.
    glUniform1f(exponent_, s.skyExponent > 0.01f ? s.skyExponent : 0.01f);
    glUniform3fv(sunDir_, 1, glm::value_ptr(towardsSun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(sunColor));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth clears obey this mask, so leaving it off would make the next one do nothing.
    glDepthMask(GL_TRUE);
}

}  // namespace lf
