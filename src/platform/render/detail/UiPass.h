// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_UIPASS_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_UIPASS_H

#include <array>
#include <string>
#include <vector>

#include "platform/render/detail/Gl.h"
#include "platform/render/detail/ShaderProgram.h"
#include "platform/render/detail/UiSampling.h"

namespace lf {

class TextureCache;
struct UiDrawList;

// Draws screen UI quads in list order over the frame, in pixels from the bottom-left,
// alpha blended. Neighbouring quads with the same picture, program and sampling go out in
// one draw call; quads wholly off the screen are left out. A plain colour quad is drawn
// without a texture lookup, only a quad being filled pays for the radial cut (a software
// rasteriser runs both sides of a branch) and only a shrunk picture reads its mip levels.
class UiPass {
public:
    // Builds the program of picture quads, so a shader that does not compile shows at once.
    Status Init();
    ~UiPass();
    void Draw(const UiDrawList& list, int width, int height, TextureCache& textures);
    int drawCalls() const { return drawCalls_; }
    // Builds up to `most` programs not tried yet; returns how many it tried.
    int BuildAllPrograms(int most);
    // How many programs have been built so far.
    int programsBuilt() const;

private:
    struct Program {
        ShaderProgram program;
        GLint screen = -1, texture = -1;
        bool tried = false;
        bool ok = false;
    };
    struct Batch {
        GLuint texture;
        int program;
        UiSampling sampling;
        int quads;
    };
    static constexpr int kPicture = 1, kRadial = 2;
    Status Build(Program& p, int variant);
    // Makes the variant current; null if it cannot be built.
    const Program* Use(int variant, int width, int height);
    void EnsureIndices(std::size_t quads);

    std::array<Program, 4> programs_;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::array<GLuint, 3> samplers_{};  // by UiSampling
    std::size_t indexQuads_ = 0;
    std::size_t bufferBytes_ = 0;
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
    int drawCalls_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_UIPASS_H
