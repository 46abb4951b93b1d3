#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"

namespace lf {

// Triangles in local space. Front faces wind clockwise seen from the front, so
// cross(b - a, c - a) points out of the surface. Share meshes as
// std::shared_ptr<const Mesh>; after changing a mesh that is already drawn, call
// MarkChanged so the renderer uploads it again.
class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;     // v = 0 at the bottom of a picture
    std::vector<glm::vec4> colors;  // empty draws white
    std::vector<std::uint32_t> indices;

    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }

    // Fits the local box around the positions (after editing them directly).
    void RecalculateBounds();
    // Smooth normals averaged over the triangles that share a vertex.
    void RecalculateNormals();
    void MarkChanged() { ++version_; }
    // Paints every vertex one colour (multiplied with the material colour).
    void SetVertexColor(glm::vec4 color) { colors.assign(positions.size(), color); }
    // Adds `other` moved by `transform`, e.g. to build a vehicle from boxes as one
    // mesh. Colours are kept per vertex; a side without colours counts as white. The box
    // grows around the added positions; it is fitted afresh when positions were added
    // since it was last fitted.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1));

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

private:
    void FitBounds(std::size_t from);

    Bounds bounds_;
    // The corners of bounds_ and how many positions it was fitted around: a mesh built of
    // many parts widens its box by each part instead of going over every position again.
    glm::vec3 lo_{0}, hi_{0};
    std::size_t bounded_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace lf
