#include "platform/gui/detail/TextImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/gui/detail/FontCache.h"
#include "platform/gui/detail/TextLayout.h"

namespace lf {

namespace {

int MeasureWith(TTF_Font* font, std::string_view text) {
    std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<TextLine> LayWith(TTF_Font* font, const TextSettings& s) {
    auto measure = [font](std::string_view text) { return MeasureWith(font, text); };
    int tab = TextImage::kTabSpaces * MeasureWith(font, " ");
    return TextLayout::Lay(s.text, s.wrapWidth, tab, measure);
}

int BlockHeight(TTF_Font* font, std::size_t lines) {
    if (lines == 0) return 0;
    return static_cast<int>(lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
}

bool Fits(TTF_Font* font, const TextSettings& s) {
    std::vector<TextLine> lines = LayWith(font, s);
    bool width = s.wrapWidth <= 0 || TextLayout::Width(lines) <= s.wrapWidth;
    bool height = s.boxHeight <= 0 || BlockHeight(font, lines.size()) <= s.boxHeight;
    return width && height;
}

// Copies a rendered run's coverage into the block; runs never overlap, but keeping the
// stronger alpha makes touching glyph edges safe anyway.
void Blit(SDL_Surface* run, Image& into, int x0, int y0) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        int dy = y0 + y;
        if (dy < 0 || dy >= into.height) continue;
        for (int x = 0; x < rgba->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= into.width) continue;
            std::uint8_t a = pixels[y * rgba->pitch + x * 4 + 3];
            std::uint8_t& dst = into.rgba[(static_cast<std::size_t>(dy) * into.width + dx) * 4 + 3];
            dst = std::max(dst, a);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

std::shared_ptr<const Image> TextImage::Update(const TextSettings& settings, Log& log) {
    if (!hasRendered_ || !(settings == rendered_)) {
        rendered_ = settings;
        hasRendered_ = true;
        Render(settings, log);
    }
    return drawable_ ? image_ : nullptr;
}

void TextImage::Render(const TextSettings& s, Log& log) {
    drawable_ = false;
    size_ = {0, 0};
    lineCount_ = 0;
    lineHeight_ = 0;
    appliedSize_ = 0;
    if (s.text.empty()) return;

    std::string file = s.fontFile.empty() ? FontCache::DefaultFile(s.style) : s.fontFile;
    int size = std::max(1, s.pixelSize);
    if (s.bestFit) {
        // The largest size that fits, by halving the range; the smallest when none does.
        int lo = std::clamp(s.minPixelSize, 1, size), hi = size, best = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            TTF_Font* font = FontCache::Get(file, mid, log);
            if (!font) return;
            if (Fits(font, s)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    TTF_Font* font = FontCache::Get(file, size, log);
    if (!font) return;
    appliedSize_ = size;

    std::vector<TextLine> lines = LayWith(font, s);
    lineCount_ = static_cast<int>(lines.size());
    lineHeight_ = TTF_FontLineSkip(font);
    int width = TextLayout::Width(lines);
    int height = BlockHeight(font, lines.size());
    if (width <= 0 || height <= 0) return;

    if (!image_) image_ = std::make_shared<Image>();
    Image& image = *image_;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;

    float share = AlignmentShare(s.lineAlignment);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int offset = static_cast<int>(std::lround((width - lines[i].width) * share));
        int y = static_cast<int>(i) * lineHeight_;
        for (const TextRun& run : lines[i].runs) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
            if (!surface) continue;
            Blit(surface, image, offset + run.x, y);
            SDL_FreeSurface(surface);
        }
    }
    ++image.version;
    ++renderCount_;
    size_ = {width, height};
    drawable_ = true;
}

}  // namespace lf
