/*
 * Draws meshes in two steps: Gather turns the render list into items once a frame, and Draw culls,
 * sorts and issues them for one camera, so several cameras can reuse one Gather. Init must have
 * succeeded first, with an OpenGL context current. Items hold plain pointers to meshes and
 * materials, which must stay alive and in place until the last Draw that uses them. Draw sorts
 * indices into items_ rather than the items, and SetMaterial applies what changes from one
 * material to the next.
 */
#include "platform/render/MeshPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/TextureCache.h"

namespace lf {

namespace {
// One shared instance, so renderers without a material compare equal in Draw's sort and in its
// state checks.
const Material& DefaultMaterial() {
    static const Material material;
    return material;
}
}  // namespace

bool MeshPass::Init(std::string& error) {
    if (!program_.Build(shaders::kLitVertex, shaders::kLitFragment, error)) return false;
    const ShaderProgram& p = program_;
    // Filled by position: the order must match the fields of u_, and as they are all GLint the
    // compiler can't catch a swap.
    u_ = {p.Uniform("uModel"),         p.Uniform("uNormalMatrix"), p.Uniform("uViewProj"),
          p.Uniform("uUvTransform"),   p.Uniform("uColor"),        p.Uniform("uEmission"),
          p.Uniform("uUnlit"),         p.Uniform("uFlat"),         p.Uniform("uFogMode"),
          p.Uniform("uCameraPos"),     p.Uniform("uAmbientSky"),   p.Uniform("uAmbientGround"),
          p.Uniform("uLightCount"),    p.Uniform("uLightDir"),     p.Uniform("uLightColor"),
          p.Uniform("uFogColor"),      p.Uniform("uFogRange"),     p.Uniform("uTexture")};
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    items_.reserve(512);
    opaque_.reserve(512);
    blended_.reserve(128);
    distance_.reserve(512);
    return true;
}

MeshPass::~MeshPass() {
    // sampler_ stays 0 until the program has built, so a failed Init leaves no sampler to delete.
    if (sampler_) glDeleteSamplers(1, &sampler_);
}

void MeshPass::Gather(const RenderList& list, MeshCache& meshes, TextureCache& textures) {
    items_.clear();
    for (MeshRenderer* r : list.meshRenderers()) {
        const GpuMesh* gpu = meshes.Get(r->mesh());
        if (!gpu) continue;
        const Material& m = r->sharedMaterial() ? *r->sharedMaterial() : DefaultMaterial();
        // A fully faded blended surface adds nothing.
        if (m.transparent() && m.finalColor().a <= 0) continue;
        glm::mat4 model = r->transform().localToWorldMatrix();
        // The inverse transpose keeps normals square to a stretched surface: scaling x by 2 turns
        // the normal (1, 1, 0) into (0.5, 1, 0), still perpendicular to the tangent (1, -1, 0),
        // which becomes (2, -1, 0). A negative determinant marks mirroring, as with scale (-1, 1,
        // 1); two negative axes cancel out.
        glm::mat3 linear(model);
        items_.push_back({gpu, &m, textures.Get(m.mainTexture()), model,
                          glm::transpose(glm::inverse(linear)),
                          TransformBounds(r->mesh()->bounds(), model),
                          glm::determinant(linear) < 0});
    }
    // Sized like items_, so Draw can store a distance at an item's own index.
    distance_.resize(items_.size());
}

// Needs program_ in use and texture unit 0 active, as Draw sets them, since the uniforms and the
// texture go to whatever is current.
void MeshPass::SetMaterial(const Material& m, GLuint texture, const RenderSettings& settings) {
    glm::vec4 c = m.finalColor();
    glUniform4f(u_.color, c.r, c.g, c.b, c.a);
    glUniform3f(u_.emission, m.emission.r, m.emission.g, m.emission.b);
    glUniform4f(u_.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y,
                m.mainTextureOffset.x, m.mainTextureOffset.y);
    glUniform1i(u_.unlit, m.unlit ? 1 : 0);
    glUniform1i(u_.flat, m.flatShading ? 1 : 0);
    // Fog needs both the scene's switch and the material's, else the mode is 0; additive materials
    // get 2, the others 1.
    int fog = settings.fog && m.fog ? (m.blendMode == BlendMode::Additive ? 2 : 1) : 0;
    glUniform1i(u_.fogMode, fog);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // Alpha has its own factors. Additive drawing leaves the target's alpha alone; otherwise it
    // builds up as coverage: 0.5 over an opaque 1 gives 0.5 + 1 * 0.5 = 1, where the colour
    // factors would give 0.75. Opaque items set this too, without effect while blending is off.
    if (m.blendMode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void MeshPass::Draw(const CameraView& view, const RenderSettings& s, const RenderList& list) {
    // The counts start again here, so they describe the latest camera, not the whole frame.
    drawn_ = culled_ = 0;
    opaque_.clear();
    blended_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (!view.MayContain(it.bounds)) {
            ++culled_;
            continue;
        }
        if (it.material->transparent()) {
            // Depth along the view axis, taken at the centre of the box. Opaque items get none, so
            // their entries may be stale and must not be read.
            distance_[i] = glm::dot(it.bounds.center - view.position, view.forward);
            blended_.push_back(i);
        } else {
            opaque_.push_back(i);
        }
    }
    if (opaque_.empty() && blended_.empty()) return;
    // The address order means nothing in itself; it puts equal materials, then equal meshes, side
    // by side.
    std::sort(opaque_.begin(), opaque_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Item &x = items_[a], &y = items_[b];
        if (x.material != y.material) return x.material < y.material;
        return x.mesh < y.mesh;
    });
    // Far to near; ties keep the order of the scene.
    std::stable_sort(blended_.begin(), blended_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return distance_[a] > distance_[b]; });

    program_.Use();
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u_.cameraPos, 1, glm::value_ptr(view.position));
    glUniform3fv(u_.ambientSky, 1, glm::value_ptr(s.ambientSky));
    glUniform3fv(u_.ambientGround, 1, glm::value_ptr(s.ambientGround));
    glUniform3fv(u_.fogColor, 1, glm::value_ptr(s.fogColor));
    glUniform2f(u_.fogRange, s.fogStart, s.fogEnd);
    glm::vec3 dirs[shaders::kMaxLights], colors[shaders::kMaxLights];
    int lights = 0;
    for (const Light* l : list.lights()) {
        // Both arrays hold kMaxLights entries; lights further down the list are left out.
        if (lights == shaders::kMaxLights) break;
        dirs[lights] = l->direction();
        colors[lights] = l->color * l->intensity;
        ++lights;
    }
    glUniform1i(u_.lightCount, lights);
    if (lights > 0) {
        glUniform3fv(u_.lightDir, lights, glm::value_ptr(dirs[0]));
        glUniform3fv(u_.lightColor, lights, glm::value_ptr(colors[0]));
    }
    glUniform1i(u_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    // A sampler object overrides the bound texture's own filter and wrap settings on this unit.
    glBindSampler(0, sampler_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // No item matches these start values, so the first one drawn sets its material, mesh and
    // winding. They carry over from the opaque list to the blended one.
    const Material* current = nullptr;
    GLuint currentTexture = 0;
    const GpuMesh* currentMesh = nullptr;
    int mirrored = -1;
    auto drawList = [&](const std::vector<std::uint32_t>& order) {
        for (std::uint32_t i : order) {
            const Item& it = items_[i];
            if (it.material != current || it.texture != currentTexture) {
                SetMaterial(*it.material, it.texture, s);
                current = it.material;
                currentTexture = it.texture;
            }
            if (it.mesh != currentMesh) {
                glBindVertexArray(it.mesh->vao);
                currentMesh = it.mesh;
            }
            if (int m = it.mirrored ? 1 : 0; m != mirrored) {
                // Front faces wind clockwise on screen; a mirroring transform flips that.
                glFrontFace(m ? GL_CCW : GL_CW);
                mirrored = m;
            }
            glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(it.model));
            glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(it.normalMatrix));
            glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            ++drawn_;
        }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawList(opaque_);
    if (!blended_.empty()) {
        glEnable(GL_BLEND);
        // Blended surfaces are still tested against the opaque depth but write none, so one can't
        // cut away another drawn after it. The mask goes back on afterwards because depth clears
        // obey it too.
        glDepthMask(GL_FALSE);
        drawList(blended_);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // Undoes what would leak into later passes: a bound sampler would override their texture
    // settings on unit 0, and the last item may have left the winding flipped or culling off.
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glFrontFace(GL_CCW);
    glEnable(GL_CULL_FACE);
}

}  // namespace lf
