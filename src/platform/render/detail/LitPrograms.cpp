#include "platform/render/detail/LitPrograms.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace lf {

Status LitPrograms::Init() {
    for (auto& p : programs_) p = std::make_unique<Program>();
    Program& plain = *programs_[LitVariant{}.index()];
    plain.tried = true;
    Status built = Build(plain, LitVariant{});
    plain.ok = static_cast<bool>(built);
    return built;
}

Status LitPrograms::Build(Program& p, LitVariant variant) {
    std::string defines =
        "#version 330 core\n#define LF_PER_PIXEL " + std::to_string(variant.perPixel ? 1 : 0) +
        "\n#define LF_TEXTURED " + std::to_string(variant.textured ? 1 : 0) + "\n#define LF_FOG " +
        std::to_string(variant.fog) + "\n#define LF_TWO_SIDED " +
        std::to_string(variant.twoSided || variant.perPixel ? 1 : 0) + "\n" + shaders::kLitCommon;
    std::string vertex = defines + shaders::kLitVertex;
    std::string fragment = defines + shaders::kLitFragment;
    if (Status built = p.program.Build(vertex.c_str(), fragment.c_str()); !built) return built;
    const ShaderProgram& s = p.program;
    p.uniforms = {s.Uniform("uViewProj"),   s.Uniform("uUvTransform"),   s.Uniform("uColor"),
                  s.Uniform("uEmission"),   s.Uniform("uLighting"),      s.Uniform("uCameraPos"),
                  s.Uniform("uAmbientSky"), s.Uniform("uAmbientGround"), s.Uniform("uLightCount"),
                  s.Uniform("uLightDir"),   s.Uniform("uLightColor"),    s.Uniform("uFogColor"),
                  s.Uniform("uFogRange"),   s.Uniform("uTexture")};
    return {};
}

void LitPrograms::BeginCamera(const LitCamera& camera) {
    camera_ = camera;
    ++cameraStamp_;
}

const LitUniforms* LitPrograms::Use(LitVariant variant) {
    Program& p = *programs_[static_cast<std::size_t>(variant.index())];
    if (!p.tried) {
        p.tried = true;
        p.ok = static_cast<bool>(Build(p, variant));
    }
    if (!p.ok) return nullptr;
    p.program.Use();
    const LitUniforms& u = p.uniforms;
    if (p.cameraStamp != cameraStamp_) {
        p.cameraStamp = cameraStamp_;
        const LitCamera& c = camera_;
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(c.viewProjection));
        glUniform3fv(u.cameraPos, 1, glm::value_ptr(c.position));
        glUniform3fv(u.ambientSky, 1, glm::value_ptr(c.ambientSky));
        glUniform3fv(u.ambientGround, 1, glm::value_ptr(c.ambientGround));
        glUniform3fv(u.fogColor, 1, glm::value_ptr(c.fogColor));
        glUniform2fv(u.fogRange, 1, glm::value_ptr(c.fogRange));
        glUniform1i(u.lightCount, c.lightCount);
        if (c.lightCount > 0) {
            glUniform3fv(u.lightDir, c.lightCount, glm::value_ptr(c.lightDirs[0]));
            glUniform3fv(u.lightColor, c.lightCount, glm::value_ptr(c.lightColors[0]));
        }
        glUniform1i(u.texture, 0);
    }
    return &u;
}

int LitPrograms::BuildAll(int most) {
    int tried = 0;
    for (int index = 0; index < static_cast<int>(programs_.size()) && tried < most; ++index) {
        Program& p = *programs_[static_cast<std::size_t>(index)];
        if (p.tried) continue;
        LitVariant variant = LitVariant::OfIndex(index);
        p.tried = true;
        p.ok = static_cast<bool>(Build(p, variant));
        ++tried;
    }
    return tried;
}

int LitPrograms::built() const {
    int n = 0;
    for (const auto& p : programs_) n += p && p->ok;
    return n;
}

}  // namespace lf
