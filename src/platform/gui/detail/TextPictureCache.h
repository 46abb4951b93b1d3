// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_GUI_DETAIL_TEXTPICTURECACHE_H
#define LANEFIRE_PLATFORM_GUI_DETAIL_TEXTPICTURECACHE_H

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/gui/detail/TextImage.h"
#include "platform/render/Image.h"

namespace lf {

// A rendered block of text and its measures.
struct TextPicture {
    std::shared_ptr<const Image> image;
    glm::ivec2 size{0};
    int lineCount = 0;
    int lineHeight = 0;
    int appliedSize = 0;
};

// The process's rendered text blocks by everything that shapes their pixels (font, style,
// size, text, alignment, wrap and fit; not the colour: blocks are white and tinted when
// drawn), kept across scene loads so a screen seen again finds its labels ready. Bounded by
// count and by pixel bytes; the block used longest ago goes first. A block kept here keeps
// its texture on the GPU too. Main thread only.
class TextPictureCache {
public:
    static constexpr std::size_t kMaxPictures = 1024;
    static constexpr std::size_t kMaxBytes = std::size_t{24} << 20;

    TextPictureCache(std::size_t maxPictures = kMaxPictures, std::size_t maxBytes = kMaxBytes);

    // The one the text blocks share.
    static TextPictureCache& Shared();

    // The block for these settings, now the most recently used; null when none is kept.
    const TextPicture* Find(const TextSettings& settings);
    // Keeps a block, then lets the least recently used go while over either bound (a
    // block larger than the whole byte bound is not kept at all).
    void Keep(const TextSettings& settings, TextPicture picture);

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    void Clear();

private:
    struct Hash {
        std::size_t operator()(const TextSettings& s) const;
    };
    struct Entry {
        TextSettings settings;
        TextPicture picture;
    };
    using Order = std::list<Entry>;  // most recently used first

    static std::size_t BytesOf(const TextPicture& picture);

    std::size_t maxPictures_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    Order order_;
    std::unordered_map<TextSettings, Order::iterator, Hash> entries_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_GUI_DETAIL_TEXTPICTURECACHE_H
