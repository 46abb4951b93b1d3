#include "platform/render/detail/MeshCache.h"

#include <cstddef>

namespace lf {

namespace {
// position 3, normal 3, uv 2, colour 4
constexpr int kFloatsPerVertex = 12;
}  // namespace

MeshCache::~MeshCache() {
    for (auto& [mesh, e] : entries_) Release(e.gpu);
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->indices.empty() || mesh->positions.empty()) return nullptr;
    auto [it, fresh] = entries_.try_emplace(mesh.get());
    Entry& e = it->second;
    // An expired owner means a new mesh now lives at a freed mesh's address.
    if (fresh || e.version != mesh->version() || e.owner.expired()) {
        e.owner = mesh;
        Upload(e, *mesh);
    }
    return e.gpu.indexCount > 0 ? &e.gpu : nullptr;
}

void MeshCache::Upload(Entry& e, const Mesh& mesh) {
    std::size_t n = mesh.positions.size();
    vertices_.resize(n * kFloatsPerVertex);
    for (std::size_t i = 0; i < n; ++i) {
        float* v = &vertices_[i * kFloatsPerVertex];
        glm::vec3 p = mesh.positions[i];
        glm::vec3 nrm = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
        const float values[kFloatsPerVertex] = {p.x,  p.y,  p.z, nrm.x, nrm.y, nrm.z,
                                                uv.x, uv.y, c.r, c.g,   c.b,   c.a};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    // Triangles pointing past the vertices are dropped rather than handed to the driver.
    indices_.clear();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < n && b < n && c < n) indices_.insert(indices_.end(), {a, b, c});
    }

    GpuMesh& g = e.gpu;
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
    e.version = mesh.version();
    ++uploads_;
}

void MeshCache::Release(GpuMesh& g) {
    glDeleteBuffers(1, &g.vertexBuffer);
    glDeleteBuffers(1, &g.indexBuffer);
    glDeleteVertexArrays(1, &g.vao);
    g = {};
}

void MeshCache::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lf
