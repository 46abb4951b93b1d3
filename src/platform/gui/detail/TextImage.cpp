/*
 * Turns text settings into a white image whose alpha holds the glyphs. Update returns the current
 * picture while the settings stay equal; otherwise it asks the shared cache and, failing that,
 * RenderBlock, which picks a size, lays out the lines and blits each run. Best fit measures with
 * the same layout helpers as the final render, so the size it picks matches what is drawn.
 */
#include "platform/gui/detail/TextImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/gui/detail/FontCache.h"
#include "platform/gui/detail/TextLayout.h"
#include "platform/gui/detail/TextPictureCache.h"

namespace lf {

namespace {

int MeasureWith(TTF_Font* font, std::string_view text) {
    // SDL_ttf needs a terminated string, which a string_view does not promise.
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
    // The last line counts with its full height, not the line skip: three lines with skip 19 and
    // height 18 take 2 * 19 + 18 = 56.
    return static_cast<int>(lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
}

bool Fits(TTF_Font* font, const TextSettings& s) {
    std::vector<TextLine> lines = LayWith(font, s);
    // A limit of 0 or less means that side is unbounded.
    bool width = s.wrapWidth <= 0 || TextLayout::Width(lines) <= s.wrapWidth;
    bool height = s.boxHeight <= 0 || BlockHeight(font, lines.size()) <= s.boxHeight;
    return width && height;
}

// Copies a rendered run's coverage into the block; runs never overlap, but keeping the
// stronger alpha makes touching glyph edges safe anyway.
void Blit(SDL_Surface* run, Image& into, int x0, int y0) {
    // RGBA32 fixes the byte order in memory on any machine, so alpha is always the fourth byte of
    // a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        int dy = y0 + y;
        // Glyph pixels outside the block are dropped, since writing them would run past the image
        // or into another row.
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

// Renders the block: its measures, and its picture unless there is nothing to draw (empty
// text or no font).
TextPicture RenderBlock(const TextSettings& s, Log& log) {
    TextPicture made;
    if (s.text.empty()) return made;

    std::string file = s.fontFile.empty() ? FontCache::DefaultFile(s.style) : s.fontFile;
    int size = std::max(1, s.pixelSize);
    if (s.bestFit) {
        // The largest size that fits, by halving the range; the smallest when none does.
        int lo = std::clamp(s.minPixelSize, 1, size), hi = size, best = lo;
        // With sizes 10 to 20 where 16 is the largest that fits: 15 fits, 18 does not, 16 fits, 17
        // does not, and best stays 16. This relies on a larger size never fitting when a smaller
        // one fails.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            TTF_Font* font = FontCache::Get(file, mid, log);
            if (!font) return made;
            if (Fits(font, s)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    // Fetched afresh, because a Get during the search may have emptied the cache and closed fonts
    // opened earlier.
    TTF_Font* font = FontCache::Get(file, size, log);
    if (!font) return made;
    made.appliedSize = size;

    std::vector<TextLine> lines = LayWith(font, s);
    made.lineCount = static_cast<int>(lines.size());
    made.lineHeight = TTF_FontLineSkip(font);
    int width = TextLayout::Width(lines);
    int height = BlockHeight(font, lines.size());
    // The measures filled in so far are still returned, but without an image.
    if (width <= 0 || height <= 0) return made;

    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->mipmaps = false;
    image->rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    // Only alpha starts at zero; the colour stays white throughout, so smoothed glyph edges do not
    // pick up a dark fringe when scaled or blended.
    for (std::size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 0;

    float share = AlignmentShare(s.lineAlignment);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A 60 pixel line in a 100 pixel block starts at 0, 20 or 40 for left, center or right.
        int offset = static_cast<int>(std::lround((width - lines[i].width) * share));
        int y = static_cast<int>(i) * made.lineHeight;
        for (const TextRun& run : lines[i].runs) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
            if (!surface) continue;
            Blit(surface, *image, offset + run.x, y);
            SDL_FreeSurface(surface);
        }
    }
    made.size = {width, height};
    made.image = std::move(image);
    return made;
}

}  // namespace

std::shared_ptr<const Image> TextImage::Update(const TextSettings& settings, Log& log) {
    if (!hasRendered_ || !(settings == rendered_)) {
        // Remembered even when nothing comes of it, so a missing font is not tried again every
        // frame, only once the settings change.
        rendered_ = settings;
        hasRendered_ = true;
        TextPictureCache& cache = TextPictureCache::Shared();
        if (const TextPicture* kept = cache.Find(settings)) {
            Take(*kept);
        } else {
            TextPicture made = RenderBlock(settings, log);
            Take(made);
            // Taken before the move empties it. Results without an image stay out of the shared
            // cache, so another label with these settings makes its own attempt.
            if (made.image) cache.Keep(settings, std::move(made));
        }
    }
    return image_;
}

void TextImage::Take(const TextPicture& picture) {
    image_ = picture.image;
    // Without an image the size is zero, whatever the picture says, so callers lay out nothing.
    size_ = picture.image ? picture.size : glm::ivec2(0);
    lineCount_ = picture.lineCount;
    lineHeight_ = picture.lineHeight;
    appliedSize_ = picture.appliedSize;
    if (image_) ++renderCount_;
}

}  // namespace lf
