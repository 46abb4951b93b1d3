#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace lf {

// Pixels in memory: 8-bit RGBA, rows from the top. The renderer uploads an image
// once per (id, version) pair, so bump `version` after changing the pixels.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = NextId();
    std::uint64_t version = 0;
    // Smaller copies for drawing it shrunk; a picture only ever drawn at its own size (screen
    // text) goes without, which saves making them at every upload.
    bool mipmaps = true;

    // Pictures may be made off the main thread (content made ahead of its scene).
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

}  // namespace lf
