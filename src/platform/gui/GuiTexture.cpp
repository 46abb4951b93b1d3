/*
 * Draws a texture as one quad, placed relative to the element's viewport pixel.
 */
#include "platform/gui/GuiTexture.h"

namespace lf {

glm::vec4 GuiTexture::ScreenRect(const Screen& screen) {
    glm::vec2 at = ViewportPixel(screen);
    return {at.x + pixelInset.x, at.y + pixelInset.y, pixelInset.z, pixelInset.w};
}

void GuiTexture::Populate(const Screen& screen, UiDrawList& out) {
    if (!texture) return;
    UiQuad quad;
    quad.rect = ScreenRect(screen);
    // Doubled, so a colour channel of 0.5 reaches the quad as 1.
    quad.color = color * 2.0f;
    quad.image = texture;
    out.quads.push_back(std::move(quad));
}

}  // namespace lf
