// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_MESHPASS_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_MESHPASS_H

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"
#include "platform/render/CameraView.h"
#include "platform/render/detail/Gl.h"
#include "platform/render/detail/LitPrograms.h"
#include "platform/render/detail/OpaqueOrder.h"

namespace lf {

class Material;
class MeshCache;
class RenderList;
class TextureCache;
struct GpuMesh;
struct RenderSettings;

// Draws the scene's mesh renderers for one camera: opaque ones in runs sharing a mesh
// and a material, each one instanced draw, nearest run first (OpaqueOrder), then
// blended ones back to front. Everything is gathered once a frame and reused for every
// camera; the lists keep their memory between frames.
class MeshPass {
public:
    Status Init();
    ~MeshPass();

    // Collects what the renderers want drawn this frame.
    void Gather(const RenderList& list, MeshCache& meshes, TextureCache& textures);
    // Culls and sorts for a camera and uploads the per-instance data.
    void Prepare(const CameraView& view);
    // `fogFreeRows` rows at the bottom of `viewport` show nothing farther than the fog's start
    // (GroundCover): runs reaching into the fog are drawn there without it.
    void DrawOpaque(const CameraView& view, const RenderSettings& s, const RenderList& list,
                    glm::ivec4 viewport = glm::ivec4(0), int fogFreeRows = 0);
    void DrawBlended(const CameraView& view, const RenderSettings& s, const RenderList& list);

    // Every `runs` opaque runs the commands so far go to the rasteriser (0: only at the end
    // of the frame). A software rasteriser's threads wait for commands handed to them; the
    // nearest runs, handed over early, are shaded while this thread transforms the rest.
    void SetRunsPerHandOff(int runs) { runsPerHandOff_ = runs; }
    int runsPerHandOff() const { return runsPerHandOff_; }

    int drawn() const { return drawn_; }
    int culled() const { return culled_; }
    int drawCalls() const { return drawCalls_; }
    // How many shading variants have been built so far.
    int programsBuilt() const { return programs_.built(); }
    // Builds up to `most` shading variants not tried yet, so no later frame waits for one;
    // returns how many it tried.
    int BuildAllPrograms(int most) { return programs_.BuildAll(most); }

private:
    struct Item {
        const GpuMesh* mesh;
        const Material* material;
        GLuint texture;
        bool textured;
        int lighting;  // as the shader's uLighting
        glm::mat4 model;
        glm::mat3 normalMatrix;
        Bounds bounds;
        bool mirrored;
        bool backdrop;
    };
    void BeginCamera(const CameraView& view, const RenderSettings& s, const RenderList& list);
    void SetMaterial(const LitUniforms& u, const Material& m, GLuint texture);
    static LitVariant VariantOf(const Item& item, const RenderSettings& s);
    // The bottom rows of the viewport that show nothing inside the fog.
    struct FogFree {
        glm::ivec4 viewport;
        int rows;
    };
    // Draws `order` in runs of one mesh and material; its instance data starts at
    // `instanceBase` in the instance buffer. Without `fogFree`, every fogged run is drawn
    // fogged throughout.
    void DrawRuns(const std::vector<std::uint32_t>& order, std::size_t instanceBase,
                  const RenderSettings& s, int runsPerHandOff, const FogFree* fogFree);
    // Makes `variant` current for the run starting at `first`, with its material: false if
    // the variant cannot be built.
    bool UseVariant(LitVariant variant, const Item& first);

    LitPrograms programs_;
    GLuint sampler_ = 0;
    GLuint instanceBuffer_ = 0;
    std::vector<Item> items_;
    std::vector<std::uint32_t> opaque_;
    std::vector<std::uint32_t> blended_;
    std::vector<float> distance_;  // of the bounds' centre, along the view
    std::vector<OpaqueKey> keys_;
    OpaqueOrder opaqueOrder_;
    std::vector<float> instances_;
    std::size_t instanceCapacity_ = 0;
    // From the camera to the nearest point and the farthest corner of the bounds.
    std::vector<glm::vec2> span_;
    // What the last UseVariant made current.
    const LitUniforms* uniforms_ = nullptr;
    LitVariant variant_;
    const Material* material_ = nullptr;
    GLuint texture_ = 0;
    int lighting_ = -1;
    int drawn_ = 0;
    int culled_ = 0;
    int drawCalls_ = 0;
    int runsPerHandOff_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_MESHPASS_H
