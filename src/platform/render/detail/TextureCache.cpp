#include "platform/render/detail/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lf {

namespace {

// The next smaller copy, as the software rasteriser's own mipmap maker does it, to the bit:
// each pixel is the bilinear blend of the larger copy at its centre (edges clamped), in
// 8-bit steps rounded to nearest.
void HalveInto(const std::vector<std::uint8_t>& from, int fw, int fh, std::vector<std::uint8_t>& to,
               int tw, int th) {
    to.resize(static_cast<std::size_t>(tw) * th * 4);
    const float sx = static_cast<float>(fw) / tw, sy = static_cast<float>(fh) / th;
    for (int y = 0; y < th; ++y) {
        float v = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(fh - 1));
        int y0 = static_cast<int>(v), y1 = std::min(y0 + 1, fh - 1);
        float fy = v - static_cast<float>(y0);
        for (int x = 0; x < tw; ++x) {
            float u = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(fw - 1));
            int x0 = static_cast<int>(u), x1 = std::min(x0 + 1, fw - 1);
            float fx = u - static_cast<float>(x0);
            const int wx = static_cast<int>(fx * 256), wy = static_cast<int>(fy * 256);
            auto lerp = [](int a, int b, int w) { return a + (((b - a) * w + 128) >> 8); };
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return static_cast<int>(from[(static_cast<std::size_t>(py) * fw + px) * 4 + c]);
                };
                int top = lerp(at(x0, y0), at(x1, y0), wx);
                int bottom = lerp(at(x0, y1), at(x1, y1), wx);
                to[(static_cast<std::size_t>(y) * tw + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::clamp(lerp(top, bottom, wy), 0, 255));
            }
        }
    }
}

}  // namespace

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
    if (image.mipmaps) {
        // Made here, not by glGenerateMipmap: a software rasteriser builds a program of its own
        // for each new kind of size it halves, a stall of up to 100 ms in the frame.
        int w = image.width, h = image.height;
        const std::vector<std::uint8_t>* larger = &image.rgba;
        std::vector<std::uint8_t> a, b;
        for (int level = 1; w > 1 || h > 1; ++level) {
            int tw = std::max(1, w / 2), th = std::max(1, h / 2);
            std::vector<std::uint8_t>& into = larger == &a ? b : a;
            HalveInto(*larger, w, h, into, tw, th);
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
