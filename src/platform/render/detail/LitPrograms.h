// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_LITPROGRAMS_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_LITPROGRAMS_H

#include <array>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Result.h"
#include "platform/render/detail/Gl.h"
#include "platform/render/detail/ShaderProgram.h"
#include "platform/render/detail/ShaderSources.h"

namespace lf {

// Which lit program a run of meshes needs.
struct LitVariant {
    bool perPixel = false;  // smooth normals, lit per pixel; otherwise lit at the corners
    bool textured = false;
    int fog = 0;  // 0 none, 1 towards the fog colour, 2 towards black
    // Values that differ between a facet's corners or sides: the back of a face lit on its own,
    // colours blending across a facet. Without it the pixels get one light (the front's) and
    // one colour per facet. Per-pixel lighting always blends.
    bool twoSided = true;

    bool operator==(const LitVariant&) const = default;
    static constexpr int kCount = 18;
    int index() const {
        int shading = (textured ? 3 : 0) + fog;
        return perPixel ? 6 + shading : twoSided ? shading : 12 + shading;
    }
    static LitVariant OfIndex(int index) {
        int shading = index % 6;
        return {index / 6 == 1, shading >= 3, shading % 3, index < 12};
    }
};

// What every lit program shares within one camera's pass.
struct LitCamera {
    glm::mat4 viewProjection{1};
    glm::vec3 position{0};
    glm::vec3 ambientSky{0}, ambientGround{0};
    glm::vec3 fogColor{0};
    glm::vec2 fogRange{0};
    int lightCount = 0;
    glm::vec3 lightDirs[shaders::kMaxLights]{};
    glm::vec3 lightColors[shaders::kMaxLights]{};
};

struct LitUniforms {
    GLint viewProj, uvTransform, color, emission, lighting, cameraPos, ambientSky, ambientGround,
        lightCount, lightDir, lightColor, fogColor, fogRange, texture;
};

// The mesh programs, one per variant, each holding only the shading its surfaces need
// (a software rasteriser pays for both sides of a branch). Built on first use.
class LitPrograms {
public:
    // Builds the plainest variant, so a shader that does not compile shows at once.
    Status Init();
    // The camera's values reach each program the first time it is used after this.
    void BeginCamera(const LitCamera& camera);
    // Makes the variant current and returns its uniforms; null if it cannot be built.
    const LitUniforms* Use(LitVariant variant);
    // Builds up to `most` variants not tried yet; returns how many it tried.
    int BuildAll(int most);
    int built() const;

private:
    struct Program {
        ShaderProgram program;
        LitUniforms uniforms{};
        std::uint64_t cameraStamp = 0;
        bool tried = false;
        bool ok = false;
    };
    Status Build(Program& p, LitVariant variant);

    std::array<std::unique_ptr<Program>, LitVariant::kCount> programs_;
    LitCamera camera_;
    std::uint64_t cameraStamp_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_LITPROGRAMS_H
