/*
 * Copies the transform's x and y into the rect, then, if there are pictures, shows the one nearest
 * the transform's turn.
 */
#include "shop/MapPlacement.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiRawImage.h"

void MapPlacement::LateFrameStep() {
    if (auto* rect = Find<lf::LayoutRect>())
        rect->anchorOffset = glm::vec2(transform().localPosition());
    if (turnFrames.empty()) return;
    auto* picture = Find<lf::UiRawImage>();
    if (!picture) return;
    glm::vec3 forward = transform().rotation() * glm::vec3(1, 0, 0);
    float turns = std::atan2(forward.y, forward.x) / 6.2831853f;
    turns -= std::floor(turns);
    auto count = static_cast<float>(turnFrames.size());
    // With 8 pictures, 0.97 of a turn gives 7.76, rounds to 8 and wraps to picture 0.
    auto index = static_cast<std::size_t>(std::lround(turns * count)) % turnFrames.size();
    picture->texture = turnFrames[index];
}
