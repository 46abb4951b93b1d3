#include "platform/render/detail/TextureCache.h"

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
    if (e.width == image.width && e.height == image.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.rgba.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.rgba.data());
    }
    // Without smaller copies the texture must say so, or a mipmapped filter finds it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, image.mipmaps ? 1000 : 0);
    if (image.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
