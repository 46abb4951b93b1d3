#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/gui/UiGraphic.h"
#include "platform/render/Image.h"

namespace lf {

// A texture shown through a window of its own: uvRect is x, y, width, height in 0..1 of
// the texture, y measured from the bottom like the screen. Plain colour without one.
class UiRawImage : public UiGraphic {
public:
    std::shared_ptr<const Image> texture;
    glm::vec4 uvRect{0, 0, 1, 1};

    void Populate(const RectFrame& frame, UiDrawList& out) override;
};

}  // namespace lf
