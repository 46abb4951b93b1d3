/*
 * Keeps rendered text blocks in a list ordered by last use, with a hash map from settings to list
 * position for lookup. Find moves a hit to the front, and Keep adds at the front and drops from
 * the back. The list, the map and bytes_ describe the same entries and must change together.
 */
#include "platform/gui/detail/TextPictureCache.h"

#include <functional>
#include <string>
#include <utility>

namespace lf {

TextPictureCache::TextPictureCache(std::size_t maxPictures, std::size_t maxBytes)
    : maxPictures_(maxPictures), maxBytes_(maxBytes) {}

TextPictureCache& TextPictureCache::Shared() {
    static TextPictureCache cache;
    return cache;
}

// Settings that compare equal must hash alike, so a field may be mixed in here only if equality
// compares it too.
std::size_t TextPictureCache::Hash::operator()(const TextSettings& s) const {
    std::size_t h = std::hash<std::string>{}(s.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(s.fontFile));
    mix(static_cast<std::size_t>(s.pixelSize));
    mix(static_cast<std::size_t>(s.style));
    mix(static_cast<std::size_t>(s.lineAlignment));
    mix(static_cast<std::size_t>(s.wrapWidth));
    mix(static_cast<std::size_t>(s.bestFit));
    mix(static_cast<std::size_t>(s.minPixelSize));
    mix(static_cast<std::size_t>(s.boxHeight));
    return h;
}

std::size_t TextPictureCache::BytesOf(const TextPicture& picture) {
    return picture.image ? picture.image->rgba.size() : 0;
}

const TextPicture* TextPictureCache::Find(const TextSettings& settings) {
    auto it = entries_.find(settings);
    if (it == entries_.end()) return nullptr;
    // splice relinks the node without copying it, so the iterators held in entries_ stay valid.
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->picture;
}

void TextPictureCache::Keep(const TextSettings& settings, TextPicture picture) {
    const std::size_t bytes = BytesOf(picture);
    if (bytes > maxBytes_ || maxPictures_ == 0) return;
    // An entry with the same settings goes first: emplace would leave the old iterator in place,
    // and its bytes would be counted twice.
    if (auto it = entries_.find(settings); it != entries_.end()) {
        bytes_ -= BytesOf(it->second->picture);
        order_.erase(it->second);
        entries_.erase(it);
    }
    order_.push_front({settings, std::move(picture)});
    entries_.emplace(settings, order_.begin());
    bytes_ += bytes;
    // The new block is at the front and fits both bounds by itself, so the loop stops before
    // reaching it.
    while (entries_.size() > maxPictures_ || bytes_ > maxBytes_) {
        const Entry& oldest = order_.back();
        bytes_ -= BytesOf(oldest.picture);
        // `oldest` refers into the list node, so the map entry has to go before pop_back destroys
        // the key.
        entries_.erase(oldest.settings);
        order_.pop_back();
    }
}

void TextPictureCache::Clear() {
    entries_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace lf
