#pragma once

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
