// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_SHADERPROGRAM_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_SHADERPROGRAM_H

#include <string>

#include "platform/render/detail/Gl.h"

#include "platform/core/Result.h"

namespace lf {

// A linked vertex + fragment program. Needs a current GL context.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False, with the compiler's log in `error`, when the sources don't build.
    Status Build(const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_SHADERPROGRAM_H
