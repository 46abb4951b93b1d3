/*
 * Builds simple meshes on the CPU by appending vertices and index triples to a Mesh. Triangles
 * wind clockwise seen from outside, and AddQuad and AddTriangle derive the normal from that same
 * corner order, so a wrong order turns both the lighting and the visible side inward. Corners that
 * need different normals get separate vertices. Each builder fits the bounds last, once the
 * positions are in place.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace lf {

namespace {

// The three arrays grow together, so the returned index fits all of them.
std::uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Corners as seen from the outside: bottom-left, bottom-right, top-right, top-left.
void AddQuad(Mesh& m, glm::vec3 bl, glm::vec3 br, glm::vec3 tr, glm::vec3 tl) {
    // The left edge crossed with the diagonal points out of the face: (0, 1, 0) and (1, 1, 0) give
    // (0, 0, -1).
    glm::vec3 n = glm::normalize(glm::cross(tl - bl, tr - bl));
    std::uint32_t a = AddVertex(m, bl, n, {0, 0});
    std::uint32_t b = AddVertex(m, br, n, {1, 0});
    std::uint32_t c = AddVertex(m, tr, n, {1, 1});
    std::uint32_t d = AddVertex(m, tl, n, {0, 1});
    m.indices.insert(m.indices.end(), {a, d, c, a, c, b});
}

void AddTriangle(Mesh& m, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec2 uv0, glm::vec2 uv1,
                 glm::vec2 uv2) {
    glm::vec3 n = glm::normalize(glm::cross(p1 - p0, p2 - p0));
    std::uint32_t a = AddVertex(m, p0, n, uv0);
    std::uint32_t b = AddVertex(m, p1, n, uv1);
    std::uint32_t c = AddVertex(m, p2, n, uv2);
    m.indices.insert(m.indices.end(), {a, b, c});
}

}  // namespace

Mesh Primitives::Box(glm::vec3 size) {
    // Each face: outward normal, then the directions that read as right and up on it.
    struct Face {
        glm::vec3 n, right, up;
    };
    // In each row up cross right equals n. AddQuad works out the normal from the corners, so a row
    // that broke this would face inward.
    static constexpr Face kFaces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    Mesh m;
    for (const Face& f : kFaces) {
        auto corner = [&](float r, float u) {
            // With size (2, 4, 6), corner(-0.5, -0.5) of the first face is (-1, -2, -3).
            return (f.n * 0.5f + f.right * r + f.up * u) * size;
        };
        AddQuad(m, corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f),
                corner(-0.5f, 0.5f));
    }
    m.RecalculateBounds();
    return m;
}

Mesh Primitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    Mesh m;
    auto ring = [&](int i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(std::cos(a), 0, std::sin(a));
    };
    // Sides: one seam column is doubled so the texture wraps once around.
    for (int i = 0; i <= segments; ++i) {
        glm::vec3 d = ring(i);
        float u = static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(m, d * radius + glm::vec3(0, -h, 0), d, {u, 0});
        AddVertex(m, d * radius + glm::vec3(0, h, 0), d, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i has its bottom vertex at 2 * i and its top at 2 * i + 1; the doubled column
        // keeps bl + 3 in range for the last segment.
        auto bl = static_cast<std::uint32_t>(2 * i), tl = bl + 1, br = bl + 2, tr = bl + 3;
        m.indices.insert(m.indices.end(), {bl, tl, tr, bl, tr, br});
    }
    // Caps: fans around a centre vertex.
    for (float side : {1.0f, -1.0f}) {
        glm::vec3 n(0, side, 0);
        // Caps repeat the rim positions with their own normal, so the edge stays sharp. With 16
        // segments the sides take 34 vertices and the two centres land at 34 and 51.
        std::uint32_t centre = AddVertex(m, n * h, n, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            glm::vec3 d = ring(i);
            AddVertex(m, d * radius + n * h, n, glm::vec2(0.5f) + glm::vec2(d.x, d.z) * 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
            // A cap's rim has no doubled column, so the last slice wraps to the first rim vertex:
            // with 16 segments, i = 15 gives centre + 1.
            std::uint32_t b = centre + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            // The bottom cap is seen from the other side, so its order is reversed to stay
            // clockwise.
            if (side > 0)
                m.indices.insert(m.indices.end(), {centre, b, a});
            else
                m.indices.insert(m.indices.end(), {centre, a, b});
        }
    }
    m.RecalculateBounds();
    return m;
}

Mesh Primitives::Plane(float width, float depth, int cellsX, int cellsZ) {
    // At least one cell each way, which also keeps the uv divisions from dividing by zero.
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh m;
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            glm::vec2 uv(static_cast<float>(x) / static_cast<float>(cellsX),
                         static_cast<float>(z) / static_cast<float>(cellsZ));
            AddVertex(m, {(uv.x - 0.5f) * width, 0, (uv.y - 0.5f) * depth}, {0, 1, 0}, uv);
        }
    // Matches the row-by-row order above: with cellsX = 2 a row has 3 vertices, so at(1, 1) is 4.
    auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cellsX + 1) + x); };
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            std::uint32_t bl = at(x, z), br = at(x + 1, z), tr = at(x + 1, z + 1),
                          tl = at(x, z + 1);
            m.indices.insert(m.indices.end(), {bl, tl, tr, bl, tr, br});
        }
    m.RecalculateBounds();
    return m;
}

Mesh Primitives::Quad(float width, float height) {
    Mesh m;
    float w = width * 0.5f, h = height * 0.5f;
    AddQuad(m, {-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0});
    m.RecalculateBounds();
    return m;
}

Mesh Primitives::Wedge(glm::vec3 size) {
    glm::vec3 s = size * 0.5f;
    // Bottom-front, bottom-back and top-back corners on each side.
    glm::vec3 lf(-s.x, -s.y, -s.z), lb(-s.x, -s.y, s.z), lt(-s.x, s.y, s.z);
    glm::vec3 rf(s.x, -s.y, -s.z), rb(s.x, -s.y, s.z), rt(s.x, s.y, s.z);
    Mesh m;
    AddQuad(m, lf, rf, rt, lt);  // slope
    AddQuad(m, rb, lb, lt, rt);  // back
    AddQuad(m, lb, rb, rf, lf);  // bottom
    // u runs along +z on this side and along -z on the other, so an image reads unmirrored from
    // outside on both.
    AddTriangle(m, rf, rt, rb, {0, 0}, {1, 1}, {1, 0});
    AddTriangle(m, lf, lb, lt, {1, 0}, {0, 0}, {0, 1});
    m.RecalculateBounds();
    return m;
}

}  // namespace lf
