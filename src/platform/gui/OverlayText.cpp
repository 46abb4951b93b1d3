/*
 * Draws a text block as one overlay quad. ScreenRect and Populate both go through Render, which
 * copies the public fields into the kept settings, so a changed field shows at the next call.
 */
#include "platform/gui/OverlayText.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace lf {

std::shared_ptr<const Image> OverlayText::Render() {
    TextSettings& settings = settings_;
    settings.text = text;
    settings.pixelSize = fontSize;
    settings.style = fontStyle;
    settings.fontFile = fontFile;
    settings.lineAlignment = alignment;
    return block_.Update(settings, engine().log());
}

glm::vec4 OverlayText::ScreenRect(const Screen& screen) {
    // Has to come first: size() belongs to the last Update, and a stale one would misplace changed
    // text.
    Render();
    glm::vec2 size = block_.size();
    glm::vec2 at = ViewportPixel(screen) + pixelOffset;
    float x = at.x - size.x * AlignmentShare(HorizontalOf(anchor));
    // Upper anchors hang the block below the point, lower ones stand it on the point.
    float y = at.y - size.y * (1 - 0.5f * static_cast<float>(VerticalOf(anchor)));
    return {std::round(x), std::round(y), size.x, size.y};
}

void OverlayText::Populate(const Screen& screen, UiDrawList& out) {
    glm::vec4 rect = ScreenRect(screen);
    // The settings are the same as in ScreenRect, so this returns the kept image without
    // rendering.
    std::shared_ptr<const Image> image = Render();
    if (!image) return;
    UiQuad quad;
    quad.rect = rect;
    quad.color = color;
    quad.image = std::move(image);
    out.quads.push_back(std::move(quad));
}

}  // namespace lf
