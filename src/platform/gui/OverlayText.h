#pragma once

#include <string>

#include "platform/gui/OverlayElement.h"
#include "platform/gui/TextStyle.h"

// Built on parts of the engine that are closed to the game: opened for these includes only.
#pragma push_macro("LANEFIRE_ENGINE_INSIDE")
#undef LANEFIRE_ENGINE_INSIDE
#define LANEFIRE_ENGINE_INSIDE
#include "platform/gui/detail/TextImage.h"
#pragma pop_macro("LANEFIRE_ENGINE_INSIDE")

namespace lf {

// Text on the flat overlay, at the object's viewport point moved by `pixelOffset`.
// `anchor` says which point of the block sits there (upper-left: its top-left corner);
// `alignment` lines the lines up with each other. Sizes are pixels; no wrapping.
class OverlayText : public OverlayElement {
public:
    std::string text;
    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    glm::vec4 color{1};
    glm::vec2 pixelOffset{0};
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    std::string fontFile;  // empty: the game's default font

    glm::vec4 ScreenRect(const Screen& screen) override;
    void Populate(const Screen& screen, UiDrawList& out) override;

    const TextImage& block() const { return block_; }

private:
    std::shared_ptr<const Image> Render();

    TextImage block_;
    TextSettings settings_;  // kept, so a frame's copy of the text reuses its memory
};

}  // namespace lf
