#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/Image.h"

namespace lf {

// What a picture from outside may cost before it is refused.
struct PictureLimits {
    int maxWidth = 1024;
    int maxHeight = 1024;
    int maxFrames = 120;
    std::size_t maxInputBytes = 4 * 1024 * 1024;
    // Every decoded frame is a whole RGBA canvas; their sum may not pass this.
    std::size_t maxDecodedBytes = 64 * 1024 * 1024;
};

// A decoded picture: one frame for a still, several with their delays for an animation.
struct DecodedPicture {
    std::vector<std::shared_ptr<const Image>> frames;
    std::vector<float> delays;  // seconds each frame stays, same count as frames
    bool animated = false;
};

// Decodes a GIF into whole frames, composed as the file says (transparency, disposal).
// Anything broken, truncated or over the limits is an error, never a crash; the limits are
// checked before the memory is taken.
Result<DecodedPicture> DecodeGif(std::span<const std::uint8_t> bytes, const PictureLimits& limits);

// A still picture (PNG, JPEG, ...) within the same limits.
Result<DecodedPicture> DecodeStill(std::span<const std::uint8_t> bytes,
                                   const PictureLimits& limits);

}  // namespace lf
