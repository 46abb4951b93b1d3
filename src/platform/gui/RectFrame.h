#pragma once

#include <glm/glm.hpp>

namespace lf {

// A resolved UI rect: where its pivot sits on screen, how much it is scaled there and
// its own rect measured from the pivot. Screen point = origin + scale * local point.
struct RectFrame {
    glm::vec2 origin{0};
    glm::vec2 scale{1};
    glm::vec4 rect{0};  // x, y, width, height in the rect's own units

    // Pixels, origin bottom-left; a negative scale still gives a positive size.
    glm::vec4 ScreenRect() const {
        glm::vec2 a = origin + scale * glm::vec2(rect.x, rect.y);
        glm::vec2 b = origin + scale * glm::vec2(rect.x + rect.z, rect.y + rect.w);
        glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // A screen point in the rect's own units, measured from the pivot.
    glm::vec2 ScreenToLocal(glm::vec2 screen) const {
        glm::vec2 s = scale;
        if (s.x == 0) s.x = 1;
        if (s.y == 0) s.y = 1;
        return (screen - origin) / s;
    }
};

// Whether a pixel rect (x, y, w, h) holds the point; the right and top edges belong to
// the neighbour, so touching rects never both claim a point.
inline bool RectContains(const glm::vec4& r, glm::vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.z && p.y < r.y + r.w;
}

}  // namespace lf
