// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_GUI_DETAIL_FONTCACHE_H
#define LANEFIRE_PLATFORM_GUI_DETAIL_FONTCACHE_H

#include <string>

#include <SDL_ttf.h>

#include "platform/gui/TextStyle.h"

namespace lf {

class Log;

// The process's open fonts, by file and pixel size. Starts the font library on first use.
// A font that cannot be opened is reported once on the given log and then yields null.
class FontCache {
public:
    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static const char* DefaultFile(FontStyle style) {
        return style == FontStyle::Bold ? kBoldFile : kRegularFile;
    }
    static TTF_Font* Get(const std::string& file, int pixelSize, Log& log);
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_GUI_DETAIL_FONTCACHE_H
