// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_TEXTURECACHE_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_TEXTURECACHE_H

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Image.h"
#include "platform/render/detail/Gl.h"

namespace lf {

// GL textures for pictures, uploaded once per (Image id, version) and dropped once
// the picture is gone. Needs a current GL context for its whole life.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `image`; plain white for none or for a picture without pixels.
    GLuint Get(const std::shared_ptr<const Image>& image);
    GLuint white() const { return white_; }
    // Frees the textures of pictures nobody holds any more.
    void Purge();
    std::size_t size() const { return entries_.size(); }
    // How many pictures were sent to the GPU, for tests of the caching.
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint texture = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::weak_ptr<const Image> owner;
    };
    void Upload(Entry& entry, const Image& image);

    std::unordered_map<std::uint64_t, Entry> entries_;
    GLuint white_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_TEXTURECACHE_H
