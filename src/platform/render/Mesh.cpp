/*
 * Derives a mesh's box and normals from its triangles and merges other meshes into it. The box
 * remembers how many positions it covers, which lets a merge widen it by the new ones alone.
 */
#include "platform/render/Mesh.h"

namespace lf {

void Mesh::RecalculateBounds() {
    FitBounds(0);
}

// Positions before `from` must already lie within lo_ and hi_, since they are not looked at again;
// 0 starts afresh.
void Mesh::FitBounds(std::size_t from) {
    if (positions.empty()) {
        bounds_ = {};
        bounded_ = 0;
        return;
    }
    // Starting from a real position keeps the origin out of the box when the mesh lies away from
    // it.
    if (from == 0) lo_ = hi_ = positions[0];
    for (std::size_t i = from; i < positions.size(); ++i) {
        lo_ = glm::min(lo_, positions[i]);
        hi_ = glm::max(hi_, positions[i]);
    }
    bounds_ = Bounds::FromMinMax(lo_, hi_);
    bounded_ = positions.size();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Unnormalised: bigger triangles weigh more.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        float len = glm::length(n);
        // A vertex with no usable triangle has a zero sum, which cannot be normalised, so it
        // points up.
        n = len > 0 ? n / len : glm::vec3(0, 1, 0);
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    // Taken before anything is added: with 8 positions here, the other mesh's index 2 becomes 10.
    auto base = static_cast<std::uint32_t>(positions.size());
    bool withColors = !colors.empty() || !other.colors.empty();
    // The arrays are filled up to `base` first, or the values pushed below would land on the wrong
    // vertices.
    if (withColors) colors.resize(positions.size(), glm::vec4(1));
    normals.resize(positions.size(), glm::vec3(0, 1, 0));
    uvs.resize(positions.size(), glm::vec2(0));

    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling:
    // doubling x takes (1, 1, 0) to (0.5, 1, 0) before normalising.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1)));
        glm::vec3 n =
            i < other.normals.size() ? normalMatrix * other.normals[i] : glm::vec3(0, 1, 0);
        float len = glm::length(n);
        normals.push_back(len > 0 ? n / len : glm::vec3(0, 1, 0));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0));
        if (withColors) colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1));
    }
    // A mirroring transform turns the triangles inside out unless they are rewound.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    FitBounds(bounded_ == base ? base : 0);
    MarkChanged();
}

}  // namespace lf
