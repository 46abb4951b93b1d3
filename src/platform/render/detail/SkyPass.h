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

// The sky gradient behind a camera's view, with a soft glow towards the sun. The gradient is
// worked out per pixel into a picture of the viewport's size only when the view's direction,
// the field of view, the size or the colours change. Every frame the picture is copied under
// the scene, before the opaque pass, by a draw that reads it texel for pixel with no depth
// test: a software rasteriser does that for fewer instructions than testing the depth of every
// pixel after the opaque pass to fill what it left.
class SkyPass {
public:
    Status Init();
    ~SkyPass();
    // Before the opaque pass: copies the picture over the viewport, for the scene to be drawn
    // over it, all but its bottom `hiddenRows` rows, which the scene's ground is known to
    // cover. False when there is no picture to copy (its framebuffer could not be made): Draw
    // then works the gradient out after the opaque pass. `towardsSun` is zero when the scene
    // has no light. `viewport` is x, y, width and height in the window.
    bool LayUnder(const CameraView& view, float fieldOfView, float aspect,
                  const RenderSettings& settings, glm::vec3 towardsSun, glm::vec3 sunColor,
                  glm::ivec4 viewport, int hiddenRows = 0);
    // After the opaque pass, without a picture: the gradient worked out in what it left.
    void Draw(const CameraView& view, float fieldOfView, float aspect,
              const RenderSettings& settings, glm::vec3 towardsSun, glm::vec3 sunColor,
              glm::ivec4 viewport);
    // Works the gradient out as LayUnder would, without drawing it: a LayUnder of the same
    // view next frame only copies it.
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
          inverseExponent_ = -1, sunDir_ = -1, sunColor_ = -1, copySky_ = -1;
    Look drawn_;
    bool pictureValid_ = false;
    int gradientsDrawn_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_SKYPASS_H
