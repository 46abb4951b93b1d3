#include "platform/render/detail/MeshCache.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

namespace lf {

namespace {
// position 3, normal 3, uv 2, colour 4
constexpr int kFloatsPerVertex = 12;

void PutVertex(float* v, glm::vec3 p, glm::vec3 n, glm::vec2 uv, glm::vec4 c) {
    const float values[kFloatsPerVertex] = {p.x,  p.y,  p.z, n.x, n.y, n.z,
                                            uv.x, uv.y, c.r, c.g, c.b, c.a};
    std::copy(values, values + kFloatsPerVertex, v);
}
// The colours of two vertices as PutVertex laid them out, bit for bit.
bool SameColour(const float* a, const float* b) {
    return std::equal(a + 8, a + 12, b + 8);
}
}  // namespace

MeshCache::~MeshCache() {
    for (Entries* entries : {&entries_, &facetedEntries_})
        for (auto& [mesh, e] : *entries) Release(e.gpu);
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh, bool faceted) {
    if (!mesh || mesh->indices.empty() || mesh->positions.empty()) return nullptr;
    const GpuMesh* shared = Find(entries_, mesh, false);
    if (!faceted || !shared || shared->faceted) return shared;
    return Find(facetedEntries_, mesh, true);
}

const GpuMesh* MeshCache::Find(Entries& entries, const std::shared_ptr<const Mesh>& mesh,
                               bool faceted) {
    auto [it, fresh] = entries.try_emplace(mesh.get());
    Entry& e = it->second;
    // An expired owner means a new mesh now lives at a freed mesh's address.
    if (fresh || e.version != mesh->version() || e.owner.expired()) {
        e.owner = mesh;
        Upload(e, *mesh, faceted);
    }
    return e.gpu.indexCount > 0 ? &e.gpu : nullptr;
}

void MeshCache::Upload(Entry& e, const Mesh& mesh, bool faceted) {
    if (faceted)
        FillFaceted(mesh);
    else
        FillShared(mesh);
    Send(e.gpu);
    e.version = mesh.version();
    ++uploads_;
}

void MeshCache::FillShared(const Mesh& mesh) {
    std::size_t n = mesh.positions.size();
    vertices_.resize(n * kFloatsPerVertex);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec3 nrm = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
        PutVertex(&vertices_[i * kFloatsPerVertex], mesh.positions[i], nrm, uv, c);
    }
    // Triangles pointing past the vertices are dropped rather than handed to the driver.
    indices_.clear();
    facetedFill_ = facetColoursFill_ = true;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        indices_.insert(indices_.end(), {a, b, c});
        auto normal = [&](std::uint32_t k) {
            return glm::vec3(vertices_[k * kFloatsPerVertex + 3],
                             vertices_[k * kFloatsPerVertex + 4],
                             vertices_[k * kFloatsPerVertex + 5]);
        };
        glm::vec3 na = normal(a);
        if (glm::distance(na, normal(b)) > 1e-4f || glm::distance(na, normal(c)) > 1e-4f)
            facetedFill_ = false;
        if (!SameColour(&vertices_[a * kFloatsPerVertex], &vertices_[b * kFloatsPerVertex]) ||
            !SameColour(&vertices_[a * kFloatsPerVertex], &vertices_[c * kFloatsPerVertex]))
            facetColoursFill_ = false;
    }
}

void MeshCache::FillFaceted(const Mesh& mesh) {
    std::size_t n = mesh.positions.size();
    vertices_.clear();
    indices_.clear();
    facetColoursFill_ = true;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t corner[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        if (corner[0] >= n || corner[1] >= n || corner[2] >= n) continue;
        glm::vec3 p0 = mesh.positions[corner[0]], p1 = mesh.positions[corner[1]],
                  p2 = mesh.positions[corner[2]];
        // Which way it points does not matter: flat shading lights the side the camera sees.
        glm::vec3 face = glm::cross(p1 - p0, p2 - p0);
        float length = glm::length(face);
        face = length > 0 ? face / length : glm::vec3(0, 1, 0);
        for (std::uint32_t k : corner) {
            glm::vec2 uv = k < mesh.uvs.size() ? mesh.uvs[k] : glm::vec2(0);
            glm::vec4 c = k < mesh.colors.size() ? mesh.colors[k] : glm::vec4(1);
            std::size_t at = vertices_.size();
            vertices_.resize(at + kFloatsPerVertex);
            PutVertex(&vertices_[at], mesh.positions[k], face, uv, c);
            indices_.push_back(static_cast<std::uint32_t>(indices_.size()));
        }
        const float* first = &vertices_[vertices_.size() - 3 * kFloatsPerVertex];
        if (!SameColour(first, first + kFloatsPerVertex) ||
            !SameColour(first, first + 2 * kFloatsPerVertex))
            facetColoursFill_ = false;
    }
    facetedFill_ = true;
}

void MeshCache::Send(GpuMesh& g) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertexBuffer);
        glGenBuffers(1, &g.indexBuffer);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint attr = 0; attr < 4; ++attr) {
        glEnableVertexAttribArray(attr);
        glVertexAttribPointer(attr, sizes[attr], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attr]);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(indices_.size());
    g.faceted = facetedFill_;
    g.facetColours = facetColoursFill_;
}

void MeshCache::Release(GpuMesh& g) {
    glDeleteBuffers(1, &g.vertexBuffer);
    glDeleteBuffers(1, &g.indexBuffer);
    glDeleteVertexArrays(1, &g.vao);
    g = {};
}

void MeshCache::Purge() {
    Purge(entries_);
    Purge(facetedEntries_);
}

void MeshCache::Purge(Entries& entries) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            Release(it->second.gpu);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lf
