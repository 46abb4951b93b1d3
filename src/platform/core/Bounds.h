/*
 * Stores a box as centre and full size, and derives its corners when asked.
 */
#pragma once

#include <glm/glm.hpp>

namespace lf {

// An axis-aligned box in world space, as colliders and renderers report it.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
    // Points on the faces count as inside.
    bool Contains(glm::vec3 p) const {
        glm::vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y &&
               p.z <= hi.z;
    }
    // Touching is enough: spans 0 to 1 and 1 to 2 on an axis overlap.
    bool Intersects(const Bounds& o) const {
        glm::vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
    // Expects lo <= hi on each axis; 1 and 3 give centre 2, size 2.
    static Bounds FromMinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace lf
