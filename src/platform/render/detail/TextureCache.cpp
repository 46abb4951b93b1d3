#include "platform/render/detail/TextureCache.h"

#include <algorithm>
#include <vector>

#include "platform/render/detail/MipChain.h"

namespace lf {

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    entries_.reserve(64);
}

TextureCache::~TextureCache() {
    for (auto& [id, e] : entries_) glDeleteTextures(1, &e.texture);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4)
        return white_;
    auto [it, fresh] = entries_.try_emplace(image->id);
    Entry& e = it->second;
    if (fresh || e.version != image->version || e.owner.expired()) {
        e.owner = image;
        Upload(e, *image);
    }
    return e.texture;
}

void TextureCache::Upload(Entry& e, const Image& image) {
    if (!e.texture) glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Without smaller copies the texture must say so, or a mipmapped filter finds it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, image.mipmaps ? 1000 : 0);
    // Draws sample through the passes' own samplers; the texture's filter only tells the
    // driver, before the first copy goes in, whether to make room for the smaller copies.
    // Left at its default it makes room for one, then moves the picture to a bigger store
    // when the second arrives: milliseconds for a large picture, in the frame it first shows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    image.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (e.width == image.width && e.height == image.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.rgba.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.rgba.data());
    }
    if (image.mipmaps) {
        // Made here, not by glGenerateMipmap: a software rasteriser builds a program of its own
        // for each new kind of size it halves, a stall of up to 100 ms in the frame.
        int w = image.width, h = image.height;
        const std::vector<std::uint8_t>* larger = &image.rgba;
        std::vector<std::uint8_t> a, b;
        for (int level = 1; w > 1 || h > 1; ++level) {
            int tw = std::max(1, w / 2), th = std::max(1, h / 2);
            std::vector<std::uint8_t>& into = larger == &a ? b : a;
            HalvePicture(*larger, w, h, into, tw, th);
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         into.data());
            larger = &into;
            w = tw;
            h = th;
        }
    }
    e.width = image.width;
    e.height = image.height;
    e.version = image.version;
    ++uploads_;
}

void TextureCache::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lf
