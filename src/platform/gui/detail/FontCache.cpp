/*
 * Opens fonts on demand and keeps them in one process-wide store keyed by file and pixel size. Get
 * starts the library once, returns a font already open, or opens and stores a new one; failures
 * are remembered, so neither a failed start nor a failed file is tried again.
 */
#include "platform/gui/detail/FontCache.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/core/Log.h"

namespace lf {

namespace {

// Enough for every size a few screens use at once; beyond it the cache starts over.
constexpr std::size_t kMaxFonts = 32;

struct Fonts {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> reported;
    bool started = false;
    bool startFailed = false;

    ~Fonts() {
        // Fonts have to be closed while the library is still running, hence before TTF_Quit.
        for (auto& [key, font] : open) TTF_CloseFont(font);
        if (started) TTF_Quit();
    }
};

Fonts& State() {
    static Fonts fonts;
    return fonts;
}

}  // namespace

TTF_Font* FontCache::Get(const std::string& file, int pixelSize, Log& log) {
    Fonts& fonts = State();
    if (!fonts.started && !fonts.startFailed) {
        if (TTF_Init() == 0) {
            fonts.started = true;
        } else {
            fonts.startFailed = true;
            log.Warn(std::string("UI text disabled: the font library did not start: ") +
                     TTF_GetError());
        }
    }
    if (!fonts.started) return nullptr;

    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts.open.find(key); it != fonts.open.end()) return it->second;
    // Failures are kept by file, not size, so one failed open rules out each size not already
    // open.
    if (fonts.reported.contains(file)) return nullptr;

    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        fonts.reported.insert(file);
        log.Warn("UI text not drawn: cannot open font " + file + ": " + TTF_GetError());
        return nullptr;
    }
    if (fonts.open.size() >= kMaxFonts) {
        // Every pointer handed out earlier dies here, so callers must not hold a font across
        // another Get. The new font is not stored yet and survives.
        for (auto& [k, f] : fonts.open) TTF_CloseFont(f);
        fonts.open.clear();
    }
    fonts.open.emplace(std::move(key), font);
    return font;
}

}  // namespace lf
