#include "platform/gui/UiText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace lf {

void UiText::Populate(const RectFrame& frame, UiDrawList& out) {
    glm::vec4 rect = frame.ScreenRect();
    float pixelsPerUnit = std::abs(frame.scale.y);
    auto toPixels = [pixelsPerUnit](int size) {
        return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    };

    TextSettings settings;
    settings.text = text;
    settings.pixelSize = toPixels(fontSize);
    settings.style = fontStyle;
    settings.fontFile = fontFile;
    settings.lineAlignment = HorizontalOf(alignment);
    settings.wrapWidth = horizontalWrap ? std::max(1, static_cast<int>(rect.z)) : 0;
    if (bestFit) {
        settings.bestFit = true;
        settings.minPixelSize = toPixels(bestFitMinSize);
        settings.boxHeight = std::max(1, static_cast<int>(rect.w));
    }
    std::shared_ptr<const Image> image = block_.Update(settings, engine().log());
    if (!image) return;

    // Whole pixels keep the glyphs crisp.
    glm::vec2 size = block_.size();
    float x = rect.x + (rect.z - size.x) * AlignmentShare(HorizontalOf(alignment));
    float y = rect.y + (rect.w - size.y) * (1 - 0.5f * static_cast<float>(VerticalOf(alignment)));
    UiQuad quad;
    quad.rect = {std::round(x), std::round(y), size.x, size.y};
    quad.color = color;
    quad.image = std::move(image);
    out.quads.push_back(std::move(quad));
}

}  // namespace lf
