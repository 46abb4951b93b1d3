/*
 * Turns a pair of GLSL sources into a linked program object that ShaderProgram owns. Build
 * compiles both stages, links them, and only then replaces the program held before, so a failed
 * build leaves the earlier one usable. Failures come back as an Error carrying the driver's log,
 * with the GL objects made on the way deleted.
 */
#include "platform/render/detail/ShaderProgram.h"

#include <vector>

namespace lf {

namespace {

Result<GLuint> Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so the log still reads as an empty string when the driver reports
    // no length.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    return Error{std::string(stage == GL_VERTEX_SHADER ? "Vertex" : "Fragment") +
                 " shader didn't compile: " + log.data()};
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

Status ShaderProgram::Build(const char* vertexSource, const char* fragmentSource) {
    Result<GLuint> vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return vertex.error();
    Result<GLuint> fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(*vertex);
        return fragment.error();
    }
    GLuint vs = *vertex, fs = *fragment;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader alive until its program is deleted, so from here the program
    // alone holds both.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteProgram(program);
        return Error{std::string("Shader program didn't link: ") + log.data()};
    }
    // Uniform locations looked up in the old program don't carry over and must be fetched again.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return {};
}

}  // namespace lf
