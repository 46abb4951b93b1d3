// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_SHADERSOURCES_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_SHADERSOURCES_H

namespace lf::shaders {

// Meshes: lambert with a hemisphere ambient, up to kMaxLights suns, linear fog.
inline constexpr int kMaxLights = 4;
// Shared by both stages; the stages follow it after the variant's #defines.
extern const char* const kLitCommon;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The sky: a gradient by view height behind everything, with a glow around the sun.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Lays the sky's picture over the viewport, texel for pixel, before the scene is drawn.
extern const char* const kSkyCopyVertex;
extern const char* const kSkyCopyFragment;
// Screen UI quads: colour × texture, with a radial fill mask; both stages follow the
// variant's #version and #defines.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace lf::shaders

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_SHADERSOURCES_H
