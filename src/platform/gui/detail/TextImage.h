// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_GUI_DETAIL_TEXTIMAGE_H
#define LANEFIRE_PLATFORM_GUI_DETAIL_TEXTIMAGE_H

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/gui/TextStyle.h"
#include "platform/render/Image.h"

namespace lf {

class Log;
struct TextPicture;

// What a block of text looks like, in pixels.
struct TextSettings {
    std::string text;
    int pixelSize = 16;
    FontStyle style = FontStyle::Normal;
    std::string fontFile;  // empty: the game's default font for the style
    TextAlignment lineAlignment = TextAlignment::Left;
    int wrapWidth = 0;  // 0: no wrapping
    // Best fit: the largest size from pixelSize down to minPixelSize whose block fits
    // within wrapWidth (when set) by boxHeight.
    bool bestFit = false;
    int minPixelSize = 1;
    int boxHeight = 0;

    bool operator==(const TextSettings&) const = default;
};

// A block of text rendered white into one image (tinted by the quad colour when drawn),
// looked up again only when its settings change. Blocks are shared through the process's
// TextPictureCache, so a label another text (or an earlier visit to the screen) already
// rendered costs nothing; a block is never changed once made. Screen text is drawn at its
// own size, so its picture carries no mipmaps.
class TextImage {
public:
    // Tab stops are this many space widths apart.
    static constexpr int kTabSpaces = 8;

    // The block for these settings; null when there is nothing to draw (empty text or no
    // font).
    std::shared_ptr<const Image> Update(const TextSettings& settings, Log& log);

    glm::ivec2 size() const { return size_; }
    int lineCount() const { return lineCount_; }
    int lineHeight() const { return lineHeight_; }
    // The size actually used, after best fit.
    int appliedPixelSize() const { return appliedSize_; }
    // How many times the block has taken a new picture (rendered or found ready).
    int renderCount() const { return renderCount_; }

private:
    void Take(const TextPicture& picture);

    TextSettings rendered_;
    bool hasRendered_ = false;
    std::shared_ptr<const Image> image_;
    glm::ivec2 size_{0};
    int lineCount_ = 0;
    int lineHeight_ = 0;
    int appliedSize_ = 0;
    int renderCount_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_GUI_DETAIL_TEXTIMAGE_H
