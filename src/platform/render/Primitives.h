#pragma once

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace lf {

// Meshes built in code, centred on the origin, with flat faces where edges are
// sharp and local bounds already fitted.
class Primitives {
public:
    static Mesh Box(glm::vec3 size = glm::vec3(1));
    // Upright along y; smooth sides, flat caps.
    static Mesh Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
    // Lies in xz facing up, split into a grid of cells.
    static Mesh Plane(float width = 10, float depth = 10, int cellsX = 1, int cellsZ = 1);
    // Stands in xy facing -z, towards a camera behind it looking along +z.
    static Mesh Quad(float width = 1, float height = 1);
    // A ramp in a box of `size`: flat bottom, upright back at +z, slope rising along +z.
    static Mesh Wedge(glm::vec3 size = glm::vec3(1));
};

}  // namespace lf
