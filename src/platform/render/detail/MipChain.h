// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_MIPCHAIN_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_MIPCHAIN_H

#include <cstdint>
#include <vector>

namespace lf {

// The next smaller copy of a `fw`×`fh` RGBA picture, `tw`×`th` in size, as the software
// rasteriser's own mipmap maker does it, to the bit: each pixel is the bilinear blend of the
// larger copy at its centre (edges clamped), in 8-bit steps rounded to nearest.
void HalvePicture(const std::vector<std::uint8_t>& from, int fw, int fh,
                  std::vector<std::uint8_t>& to, int tw, int th);

// The same blend worked out for any pair of sizes. HalvePicture takes a shorter way where
// both sides halve exactly, as they do down most of a chain; this is what it must match.
void ResamplePicture(const std::vector<std::uint8_t>& from, int fw, int fh,
                     std::vector<std::uint8_t>& to, int tw, int th);

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_MIPCHAIN_H
