#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"
#include "platform/render/CameraView.h"
#include "platform/render/Gl.h"
#include "platform/render/ShaderProgram.h"

namespace lf {

class Material;
class MeshCache;
class RenderList;
class TextureCache;
struct GpuMesh;
struct RenderSettings;

// Draws the scene's mesh renderers for one camera: opaque ones sorted to save state
// changes, then blended ones back to front. Everything is gathered once a frame and
// reused for every camera; the lists keep their memory between frames.
class MeshPass {
public:
    bool Init(std::string& error);
    ~MeshPass();

    // Collects what the renderers want drawn this frame.
    void Gather(const RenderList& list, MeshCache& meshes, TextureCache& textures);
    void Draw(const CameraView& view, const RenderSettings& settings, const RenderList& list);

    int drawn() const { return drawn_; }
    int culled() const { return culled_; }

private:
    struct Item {
        const GpuMesh* mesh;
        const Material* material;
        GLuint texture;
        glm::mat4 model;
        glm::mat3 normalMatrix;
        Bounds bounds;
        bool mirrored;
    };
    void SetMaterial(const Material& m, GLuint texture, const RenderSettings& settings);

    ShaderProgram program_;
    GLuint sampler_ = 0;
    struct {
        GLint model, normalMatrix, viewProj, uvTransform, color, emission, unlit, flat, fogMode,
            cameraPos, ambientSky, ambientGround, lightCount, lightDir, lightColor, fogColor,
            fogRange, texture;
    } u_{};
    std::vector<Item> items_;
    std::vector<std::uint32_t> opaque_;
    std::vector<std::uint32_t> blended_;
    std::vector<float> distance_;
    int drawn_ = 0;
    int culled_ = 0;
};

}  // namespace lf
