// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_MESHCACHE_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_MESHCACHE_H

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/detail/Gl.h"

namespace lf {

// A mesh's vertex array on the GPU.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    // Every triangle's three normals agree, so lighting worked out at the corners is
    // the same as lighting worked out at every pixel.
    bool faceted = false;
    // Every triangle's three corners share one colour.
    bool facetColours = false;
};

// GPU buffers per mesh, uploaded once per mesh version and dropped once the mesh is
// gone. Needs a current GL context for its whole life.
class MeshCache {
public:
    MeshCache() { entries_.reserve(64); }
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Null for a mesh with nothing to draw. `faceted` asks for a copy whose triangles
    // carry their own face normal (for flat shading); a mesh already faceted is its own copy.
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh, bool faceted = false);
    void Purge();
    std::size_t size() const { return entries_.size() + facetedEntries_.size(); }
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GpuMesh gpu;
        std::uint64_t version = 0;
        std::weak_ptr<const Mesh> owner;
    };
    using Entries = std::unordered_map<const Mesh*, Entry>;
    const GpuMesh* Find(Entries& entries, const std::shared_ptr<const Mesh>& mesh, bool faceted);
    void Upload(Entry& entry, const Mesh& mesh, bool faceted);
    void FillShared(const Mesh& mesh);
    void FillFaceted(const Mesh& mesh);
    void Send(GpuMesh& gpu);
    static void Release(GpuMesh& gpu);
    static void Purge(Entries& entries);

    Entries entries_;
    Entries facetedEntries_;
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
    bool facetedFill_ = false;  // what the last Fill made
    bool facetColoursFill_ = false;
    std::uint64_t uploads_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_MESHCACHE_H
