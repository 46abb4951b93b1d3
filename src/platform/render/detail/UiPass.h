// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_UIPASS_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_UIPASS_H

#include <string>
#include <vector>

#include "platform/render/detail/Gl.h"
#include "platform/render/detail/ShaderProgram.h"

namespace lf {

class TextureCache;
struct UiDrawList;

// Draws screen UI quads in list order over the frame, in pixels from the bottom-left,
// alpha blended. Neighbouring quads with the same picture go out in one draw call.
class UiPass {
public:
    Status Init();
    ~UiPass();
    void Draw(const UiDrawList& list, int width, int height, TextureCache& textures);
    int drawCalls() const { return drawCalls_; }

private:
    void EnsureIndices(std::size_t quads);

    ShaderProgram program_;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, sampler_ = 0;
    GLint screen_ = -1, texture_ = -1;
    std::size_t indexQuads_ = 0;
    std::size_t bufferBytes_ = 0;
    std::vector<float> vertices_;
    std::vector<GLuint> batchTextures_;
    std::vector<int> batchQuads_;
    int drawCalls_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_UIPASS_H
