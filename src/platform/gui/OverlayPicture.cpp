/*
 * Adds one textured quad to the draw list, or none without a texture.
 */
#include "platform/gui/OverlayPicture.h"

namespace lf {

glm::vec4 OverlayPicture::ScreenRect(const Screen& screen) {
    glm::vec2 at = ViewportPixel(screen);
    // From pixel 640, a pixelArea with x -32 and z 64 covers 608 to 672.
    return {at.x + pixelArea.x, at.y + pixelArea.y, pixelArea.z, pixelArea.w};
}

void OverlayPicture::Populate(const Screen& screen, UiDrawList& out) {
    if (!texture) return;
    UiQuad quad;
    quad.rect = ScreenRect(screen);
    quad.color = color * 2.0f;
    quad.image = texture;
    out.quads.push_back(std::move(quad));
}

}  // namespace lf
