// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_UISAMPLING_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_UISAMPLING_H

#include <glm/glm.hpp>

namespace lf {

// How a UI quad's picture is read. A software rasteriser pays for filtering per pixel, and
// for mip levels twice over (a level of detail per block, two levels read), so each quad
// gets the cheapest filter that gives its pixels: a picture laid texel for pixel onto
// whole pixels reads the texel under each pixel centre, a picture shown at its size or
// larger never reaches a smaller mip level, and only a shrunk picture needs the mip chain.
enum class UiSampling { TexelPerPixel, Magnified, Minified };

// `rect` is x, y, width, height in pixels; `uv` is u0, v0, u1, v1 of a picture of
// `imageSize` texels.
UiSampling SamplingOf(glm::vec4 rect, glm::vec4 uv, glm::ivec2 imageSize);

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_UISAMPLING_H
