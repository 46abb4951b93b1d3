#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

namespace lf {

// One flat piece of screen UI, in pixels with the origin at the bottom-left corner.
struct UiQuad {
    glm::vec4 rect{0};                   // x, y, width, height
    glm::vec4 color{1};                  // multiplies the image
    std::shared_ptr<const Image> image;  // null draws plain colour
    glm::vec4 uv{0, 0, 1, 1};            // u0, v0, u1, v1 (v0 = top row of the image)
    float radialFill = 1;                // 0..1 of a full turn shown, starting at the top
    bool clockwise = true;
};

// What the screen UI wants drawn this frame, back to front, over the 3D view.
struct UiDrawList {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace lf
