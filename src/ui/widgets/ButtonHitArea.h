#pragma once

#include <glm/glm.hpp>

namespace lf {
class SceneObject;
class LayoutRect;
}  // namespace lf

// Where a touch button takes presses: its rectangle in screen pixels, centred where the
// button is now, at its rest size (so the shrink while held does not pull the edges away
// from the finger). A point on the rectangle counts only when no other screen UI drawn
// over the button catches it first, so a dialog in front keeps its presses to itself.
struct ButtonHitArea {
    glm::vec2 centre{0};
    glm::vec2 size{0};

    // The rectangle of `rect` with its scale put back to `restScale` (taken along x and y).
    static ButtonHitArea Of(const lf::LayoutRect& rect, glm::vec3 restScale);

    bool Contains(glm::vec2 point) const;
    // Contains(point) and the screen UI under the point is the button or part of it.
    bool Takes(lf::SceneObject& button, glm::vec2 point) const;
};
