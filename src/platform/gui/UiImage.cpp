/*
 * Draws the sprite as a single quad over the rect; only filled images pass on a radial fill,
 * clamped to 0..1.
 */
#include "platform/gui/UiImage.h"

#include <algorithm>

namespace lf {

void UiImage::Populate(const RectFrame& frame, UiDrawList& out) {
    UiQuad quad;
    quad.rect = frame.ScreenRect();
    quad.color = color;
    quad.image = sprite;
    if (type == Type::Filled) {
        quad.radialFill = std::clamp(fillAmount, 0.0f, 1.0f);
        quad.clockwise = fillClockwise;
    }
    out.quads.push_back(std::move(quad));
}

}  // namespace lf
