// Feeds arbitrary bytes to the GIF decoder, as a promotion server could: anything it accepts
// keeps within the limits, with whole frames and a delay for each.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/images/GifDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lf::PictureLimits limits;
    limits.maxWidth = 256;
    limits.maxHeight = 256;
    limits.maxFrames = 16;
    limits.maxDecodedBytes = 4 * 1024 * 1024;
    auto picture = lf::DecodeGif(std::span<const std::uint8_t>(data, size), limits);
    if (!picture) {
        if (picture.error().message.empty()) __builtin_trap();
        return 0;
    }
    std::size_t decoded = 0;
    if (picture->frames.empty() || picture->frames.size() != picture->delays.size() ||
        picture->frames.size() > 16)
        __builtin_trap();
    for (const auto& frame : picture->frames) {
        if (frame->width < 1 || frame->width > 256 || frame->height < 1 || frame->height > 256 ||
            frame->rgba.size() != static_cast<std::size_t>(frame->width) * frame->height * 4)
            __builtin_trap();
        decoded += frame->rgba.size();
    }
    if (decoded > limits.maxDecodedBytes) __builtin_trap();
    return 0;
}
