#include "platform/gui/UiRawImage.h"

namespace lf {

void UiRawImage::Populate(const RectFrame& frame, UiDrawList& out) {
    UiQuad quad;
    quad.rect = frame.ScreenRect();
    quad.color = color;
    quad.image = texture;
    // The draw list counts v from the top row of the image.
    quad.uv = {uvRect.x, 1 - (uvRect.y + uvRect.w), uvRect.x + uvRect.z, 1 - uvRect.y};
    out.quads.push_back(std::move(quad));
}

}  // namespace lf
