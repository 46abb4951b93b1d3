// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_SKYPASS_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_SKYPASS_H

#include <string>

#include <glm/glm.hpp>

#include "platform/render/detail/Gl.h"
#include "platform/render/detail/ShaderProgram.h"

namespace lf {

struct CameraView;
struct RenderSettings;

// Fills what the opaque pass left of a camera's viewport with the sky gradient, with a
// soft glow towards the sun. The gradient is worked out per pixel into a picture of the
// viewport's size only when the view's direction, the field of view, the size or the
// colours change; every other frame the uncovered pixels copy it, which costs a
// software rasteriser a fraction of the gradient's maths.
class SkyPass {
public:
    Status Init();
    ~SkyPass();
    // `towardsSun` is zero when the scene has no light. `viewport` is x, y, width and
    // height in the window.
    void Draw(const CameraView& view, float fieldOfView, float aspect,
              const RenderSettings& settings, glm::vec3 towardsSun, glm::vec3 sunColor,
              glm::ivec4 viewport);
    // Works the gradient out as Draw would, without drawing it: a Draw of the same view next
    // frame only copies it.
    void Prepare(const CameraView& view, float fieldOfView, float aspect,
                 const RenderSettings& settings, glm::vec3 towardsSun, glm::vec3 sunColor,
                 glm::ivec4 viewport);
    // How many times the gradient has been worked out, for tests of the caching.
    int gradientsDrawn() const { return gradientsDrawn_; }

private:
    // Everything the gradient's pixels depend on.
    struct Look {
        glm::mat3 viewToWorld{0};
        glm::vec2 tanHalfFov{0};
        glm::vec3 top{0}, horizon{0}, ground{0};
        float inverseExponent = 0;
        glm::vec3 towardsSun{0}, sunColor{0};
        glm::ivec2 size{0};
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const CameraView& view, float fieldOfView, float aspect,
                       const RenderSettings& settings, glm::vec3 towardsSun, glm::vec3 sunColor,
                       glm::ivec4 viewport);
    // Works the gradient out into the picture unless it already holds this look, then draws
    // on into the viewport of the framebuffer it found bound.
    void EnsureGradient(const Look& look, glm::ivec4 viewport);
    void DrawGradient(const Look& look);
    void UseGradient(const Look& look);

    ShaderProgram gradient_, copy_;
    GLuint vao_ = 0, picture_ = 0, pictureFbo_ = 0;
    GLint viewToWorld_ = -1, tanHalfFov_ = -1, top_ = -1, horizon_ = -1, ground_ = -1,
          inverseExponent_ = -1, sunDir_ = -1, sunColor_ = -1, copySky_ = -1, copyOrigin_ = -1;
    Look drawn_;
    bool pictureValid_ = false;
    int gradientsDrawn_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_SKYPASS_H
