#pragma once

#include <string>

#include "platform/gui/TextStyle.h"
#include "platform/gui/UiGraphic.h"

// Built on parts of the engine that are closed to the game: opened for these includes only.
#pragma push_macro("LANEFIRE_ENGINE_INSIDE")
#undef LANEFIRE_ENGINE_INSIDE
#define LANEFIRE_ENGINE_INSIDE
#include "platform/gui/detail/TextImage.h"
#pragma pop_macro("LANEFIRE_ENGINE_INSIDE")

namespace lf {

// A label on a canvas. The block of text is aligned inside the object's rect; lines break
// at "\n", tabs jump to tab stops, and with horizontal wrap long lines wrap at the rect's
// width. Best fit shrinks the font (down to bestFitMinSize) until the block fits the rect.
// Sizes are in the canvas's design units; the glyphs are rendered at the screen's pixels.
class UiText : public UiGraphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool horizontalWrap = true;
    bool bestFit = false;
    int bestFitMinSize = 10;
    std::string fontFile;  // empty: the game's default font
    // A rim round the glyphs, this many design units wide (0: none), in black behind a light
    // colour and in white behind a dark one, so the text reads over any background. It
    // fades with the text's own alpha.
    float contrastOutline = 0;

    void Populate(const RectFrame& frame, UiDrawList& out) override;

    // The rendered block of the last draw, for layout code and checks.
    const TextImage& block() const { return block_; }

private:
    TextImage block_;
    TextSettings settings_;  // kept, so a frame's copy of the text reuses its memory
};

}  // namespace lf
