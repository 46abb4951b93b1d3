#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/detail/Gl.h"
#include "platform/render/Mesh.h"

namespace lf {

// A mesh's vertex array on the GPU.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

// GPU buffers per mesh, uploaded once per mesh version and dropped once the mesh is
// gone. Needs a current GL context for its whole life.
class MeshCache {
public:
    MeshCache() { entries_.reserve(64); }
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Null for a mesh with nothing to draw.
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh);
    void Purge();
    std::size_t size() const { return entries_.size(); }
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GpuMesh gpu;
        std::uint64_t version = 0;
        std::weak_ptr<const Mesh> owner;
    };
    void Upload(Entry& entry, const Mesh& mesh);
    static void Release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t uploads_ = 0;
};

}  // namespace lf
