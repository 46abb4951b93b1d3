/*
 * Renders the label at screen resolution and adds it as one quad, with eight rim copies beneath it
 * if an outline is set. Populate turns design units into pixels, lets the text block render or
 * reuse its image, then aligns that image inside the rect.
 */
#include "platform/gui/UiText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace lf {

void UiText::Populate(const RectFrame& frame, UiDrawList& out) {
    glm::vec4 rect = frame.ScreenRect();
    // The size of the scale alone counts, as a mirrored frame has a negative one. At scale 1.5 a
    // font size of 14 becomes 21 pixels.
    float pixelsPerUnit = std::abs(frame.scale.y);
    auto toPixels = [pixelsPerUnit](int size) {
        return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    };

    // Field by field: assigning a fresh TextSettings would let go of the strings' memory.
    TextSettings& settings = settings_;
    settings.text = text;
    settings.pixelSize = toPixels(fontSize);
    settings.style = fontStyle;
    settings.fontFile = fontFile;
    settings.lineAlignment = HorizontalOf(alignment);
    // At least 1, because 0 would turn wrapping off in a very narrow rect.
    settings.wrapWidth = horizontalWrap ? std::max(1, static_cast<int>(rect.z)) : 0;
    settings.bestFit = bestFit;
    // Without best fit these two stay constant, so a change of rect height or minimum size does
    // not force a new render.
    settings.minPixelSize = bestFit ? toPixels(bestFitMinSize) : TextSettings{}.minPixelSize;
    settings.boxHeight = bestFit ? std::max(1, static_cast<int>(rect.w)) : 0;
    std::shared_ptr<const Image> image = block_.Update(settings, engine().log());
    if (!image) return;

    // Whole pixels keep the glyphs crisp.
    glm::vec2 size = block_.size();
    float x = rect.x + (rect.z - size.x) * AlignmentShare(HorizontalOf(alignment));
    // y grows upwards: a 20 pixel block in a 100 pixel rect starts 80 up for upper, 40 for middle
    // and 0 for lower.
    float y = rect.y + (rect.w - size.y) * (1 - 0.5f * static_cast<float>(VerticalOf(alignment)));
    if (contrastOutline > 0) {
        float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
        glm::vec4 rim = luminance < 0.5f ? glm::vec4(1, 1, 1, 0.9f) : glm::vec4(0, 0, 0, 0.75f);
        rim.a *= color.a;
        float w = std::max(1.0f, std::round(contrastOutline * pixelsPerUnit));
        // The copies go in before the text quad so that they lie behind it; the diagonals use 0.7
        // to stay about as far out as the straight ones.
        for (glm::vec2 d : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1),
                            glm::vec2(-0.7f, -0.7f), glm::vec2(0.7f, -0.7f), glm::vec2(-0.7f, 0.7f),
                            glm::vec2(0.7f, 0.7f)}) {
            UiQuad shade;
            shade.rect = {std::round(x + d.x * w), std::round(y + d.y * w), size.x, size.y};
            shade.color = rim;
            shade.image = image;
            out.quads.push_back(std::move(shade));
        }
    }
    UiQuad quad;
    quad.rect = {std::round(x), std::round(y), size.x, size.y};
    quad.color = color;
    quad.image = std::move(image);
    out.quads.push_back(std::move(quad));
}

}  // namespace lf
