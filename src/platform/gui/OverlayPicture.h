#pragma once

#include <memory>

#include "platform/gui/OverlayElement.h"
#include "platform/render/Image.h"

namespace lf {

// A texture on the flat overlay: `pixelArea` (x, y, width, height in pixels) placed from
// the object's viewport point. Colour 0.5 grey is neutral, as the overlay draws colour × 2;
// nothing shows without a texture, though the area still takes touches.
class OverlayPicture : public OverlayElement {
public:
    std::shared_ptr<const Image> texture;
    glm::vec4 pixelArea{0};
    glm::vec4 color{0.5f};

    glm::vec4 ScreenRect(const Screen& screen) override;
    void Populate(const Screen& screen, UiDrawList& out) override;
};

}  // namespace lf
