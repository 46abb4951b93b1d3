// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_GUI_DETAIL_TEXTLAYOUT_H
#define LANEFIRE_PLATFORM_GUI_DETAIL_TEXTLAYOUT_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// A stretch of text drawn in one go, `x` pixels from the start of its line.
struct TextRun {
    std::string text;
    int x = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;  // trailing spaces not counted
};

// Breaks text into lines: at "\n", at tabs (which jump to the next tab stop) and, with a
// wrap width, between words, or inside a word too long for a line of its own.
class TextLayout {
public:
    // Width in pixels of a piece of text without line breaks or tabs.
    using Measure = std::function<int(std::string_view)>;

    // A wrap width of 0 or less keeps every line whole. `tabWidth` is the stop spacing.
    static std::vector<TextLine> Lay(std::string_view text, int wrapWidth, int tabWidth,
                                     const Measure& measure);
    static int Width(const std::vector<TextLine>& lines);
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_GUI_DETAIL_TEXTLAYOUT_H
