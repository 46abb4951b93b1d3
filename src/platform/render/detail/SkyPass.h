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
// soft glow towards the sun.
class SkyPass {
public:
    Status Init();
    ~SkyPass();
    // `towardsSun` is zero when the scene has no light.
    void Draw(const CameraView& view, float fieldOfView, float aspect,
              const RenderSettings& settings, glm::vec3 towardsSun, glm::vec3 sunColor);

private:
    ShaderProgram program_;
    GLuint vao_ = 0;
    GLint viewToWorld_ = -1, tanHalfFov_ = -1, top_ = -1, horizon_ = -1, ground_ = -1,
          inverseExponent_ = -1, sunDir_ = -1, sunColor_ = -1;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_SKYPASS_H
