#include "platform/render/detail/MeshPass.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawer.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/detail/MeshCache.h"
#include "platform/render/detail/ShaderSources.h"
#include "platform/render/detail/TextureCache.h"

namespace lf {

namespace {
// mat4 model + mat3 normal matrix
constexpr int kFloatsPerInstance = 16 + 9;
constexpr GLuint kModelAttribute = 4;
constexpr GLuint kNormalAttribute = 8;

const Material& DefaultMaterial() {
    static const Material material;
    return material;
}
}  // namespace

Status MeshPass::Init() {
    if (Status built = programs_.Init(); !built) return built;
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenBuffers(1, &instanceBuffer_);
    items_.reserve(512);
    opaque_.reserve(512);
    blended_.reserve(128);
    distance_.reserve(512);
    span_.reserve(512);
    keys_.reserve(512);
    instances_.reserve(512 * kFloatsPerInstance);
    return {};
}

MeshPass::~MeshPass() {
    if (sampler_) glDeleteSamplers(1, &sampler_);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::Gather(const RenderList& list, MeshCache& meshes, TextureCache& textures) {
    items_.clear();
    for (MeshDrawer* r : list.meshRenderers()) {
        const Material& m = r->sharedMaterial() ? *r->sharedMaterial() : DefaultMaterial();
        // A fully faded blended surface adds nothing.
        if (m.transparent() && m.finalColor().a <= 0) continue;
        // Flat shading draws a copy with a normal per facet, lit at its corners.
        bool flat = m.flatShading && !m.unlit;
        const GpuMesh* gpu = meshes.Get(r->mesh(), flat);
        if (!gpu) continue;
        // As the shader's uLighting; 3 is lit per pixel.
        int lighting = m.unlit ? 0 : flat ? 2 : !gpu->faceted ? 3 : m.doubleSided ? 1 : 4;
        GLuint texture = textures.Get(m.mainTexture());
        glm::mat4 model = r->transform().localToWorldMatrix();
        glm::mat3 linear(model);
        items_.push_back({gpu, &m, texture, texture != textures.white(), lighting, model,
                          glm::transpose(glm::inverse(linear)),
                          TransformBounds(r->mesh()->bounds(), model), glm::determinant(linear) < 0,
                          r->backdrop});
    }
    distance_.resize(items_.size());
    span_.resize(items_.size());
    keys_.resize(items_.size());
}

void MeshPass::Prepare(const CameraView& view) {
    drawn_ = culled_ = drawCalls_ = 0;
    opaque_.clear();
    blended_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (!view.MayContain(it.bounds)) {
            ++culled_;
            continue;
        }
        distance_[i] = glm::dot(it.bounds.center - view.position, view.forward);
        const float nearest = OpaqueOrder::NearestDistance(it.bounds, view.position);
        span_[i] = {nearest,
                    glm::length(glm::abs(it.bounds.center - view.position) + it.bounds.extents())};
        // Backdrops go after every nearer run: as far as the order is concerned, at infinity.
        keys_[i] = {it.mesh, it.material, it.texture, it.mirrored,
                    it.backdrop ? std::numeric_limits<float>::infinity() : nearest};
        if (it.material->transparent()) {
            blended_.push_back(i);
        } else {
            opaque_.push_back(i);
        }
    }
    opaqueOrder_.Sort(keys_, opaque_);
    // Far to near; ties keep the order of the scene (std::stable_sort would allocate).
    std::sort(blended_.begin(), blended_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return distance_[a] != distance_[b] ? distance_[a] > distance_[b] : a < b;
    });

    instances_.clear();
    auto add = [&](std::uint32_t i) {
        const Item& it = items_[i];
        const float* m = glm::value_ptr(it.model);
        const float* n = glm::value_ptr(it.normalMatrix);
        instances_.insert(instances_.end(), m, m + 16);
        instances_.insert(instances_.end(), n, n + 9);
    };
    for (std::uint32_t i : opaque_) add(i);
    for (std::uint32_t i : blended_) add(i);
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    std::size_t bytes = instances_.size() * sizeof(float);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void MeshPass::BeginCamera(const CameraView& view, const RenderSettings& s,
                           const RenderList& list) {
    LitCamera camera;
    camera.viewProjection = view.viewProjection;
    camera.position = view.position;
    camera.ambientSky = s.ambientSky;
    camera.ambientGround = s.ambientGround;
    camera.fogColor = s.fogColor;
    camera.fogRange = {s.fogStart, s.fogEnd};
    for (const Light* l : list.lights()) {
        if (camera.lightCount == shaders::kMaxLights) break;
        camera.lightDirs[camera.lightCount] = l->direction();
        camera.lightColors[camera.lightCount] = l->color * l->intensity;
        ++camera.lightCount;
    }
    programs_.BeginCamera(camera);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
}

LitVariant MeshPass::VariantOf(const Item& item, const RenderSettings& s) {
    const Material& m = *item.material;
    int fog = s.fog && m.fog ? (m.blendMode == BlendMode::Additive ? 2 : 1) : 0;
    // The blending variant lights 0, 2 and 4 as the front-only one does, so it also takes
    // the meshes whose colours blend across a facet.
    return {item.lighting == 3, item.textured, fog,
            item.lighting == 1 || item.lighting == 3 || !item.mesh->facetColours};
}

void MeshPass::SetMaterial(const LitUniforms& u, const Material& m, GLuint texture) {
    glm::vec4 c = m.finalColor();
    glUniform4f(u.color, c.r, c.g, c.b, c.a);
    glUniform3f(u.emission, m.emission.r, m.emission.g, m.emission.b);
    glUniform4f(u.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (m.blendMode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool MeshPass::UseVariant(LitVariant variant, const Item& first) {
    if (!uniforms_ || variant != variant_) {
        uniforms_ = programs_.Use(variant);
        variant_ = variant;
        material_ = nullptr;
        lighting_ = -1;
    }
    if (!uniforms_) return false;
    if (first.material != material_ || first.texture != texture_) {
        SetMaterial(*uniforms_, *first.material, first.texture);
        material_ = first.material;
        texture_ = first.texture;
    }
    if (first.lighting != lighting_) {
        glUniform1i(uniforms_->lighting, first.lighting);
        lighting_ = first.lighting;
    }
    return true;
}

void MeshPass::DrawRuns(const std::vector<std::uint32_t>& order, std::size_t instanceBase,
                        const RenderSettings& s, int runsPerHandOff, const FogFree* fogFree) {
    // A run of few triangles reaching into the fog is drawn twice, each time in part of the
    // viewport: its transforming costs little next to shading the fog in pixels that need none.
    constexpr std::size_t kMostTrianglesDrawnTwice = 512;
    int runs = 0;
    uniforms_ = nullptr;
    std::size_t i = 0;
    while (i < order.size()) {
        const Item& first = items_[order[i]];
        std::size_t end = i + 1;
        while (end < order.size() && keys_[order[end]].SameBatch(keys_[order[i]])) ++end;
        const auto count = static_cast<GLsizei>(end - i);

        LitVariant fogged = VariantOf(first, s);
        LitVariant clear = fogged;
        clear.fog = 0;
        bool split = false;
        if (fogged.fog != 0 && fogFree) {
            glm::vec2 span{std::numeric_limits<float>::infinity(), 0};
            for (std::size_t k = i; k < end; ++k) {
                span.x = std::min(span.x, span_[order[k]].x);
                span.y = std::max(span.y, span_[order[k]].y);
            }
            // Wholly nearer than where the fog starts, a run's pixels take none of it. Wholly
            // farther, none of it shows in the rows free of fog.
            if (span.y <= s.fogStart)
                fogged = clear;
            else
                split = span.x <= s.fogStart && fogFree->rows > 0 &&
                        first.mesh->indexCount / 3 * (end - i) <= kMostTrianglesDrawnTwice;
        }
        if (!UseVariant(split ? clear : fogged, first)) {
            i = end;
            continue;
        }
        // Front faces wind clockwise on screen; a mirroring transform flips that.
        glFrontFace(first.mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(first.mesh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const GLsizei stride = kFloatsPerInstance * sizeof(float);
        std::size_t base = (instanceBase + i) * kFloatsPerInstance * sizeof(float);
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(kModelAttribute + c);
            glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
            glVertexAttribDivisor(kModelAttribute + c, 1);
        }
        for (GLuint c = 0; c < 3; ++c) {
            glEnableVertexAttribArray(kNormalAttribute + c);
            glVertexAttribPointer(
                kNormalAttribute + c, 3, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<const void*>(base + (16 + c * 3) * sizeof(float)));
            glVertexAttribDivisor(kNormalAttribute + c, 1);
        }
        if (split) {
            const glm::ivec4 v = fogFree->viewport;
            const int rows = std::min(fogFree->rows, v.w);
            glScissor(v.x, v.y, v.z, rows);
            glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    count);
            ++drawCalls_;
            if (rows < v.w && UseVariant(fogged, first)) {
                glScissor(v.x, v.y + rows, v.z, v.w - rows);
                glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT,
                                        nullptr, count);
                ++drawCalls_;
            }
            glScissor(v.x, v.y, v.z, v.w);
        } else {
            glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    count);
            ++drawCalls_;
        }
        if (runsPerHandOff > 0 && ++runs % runsPerHandOff == 0 && end < order.size()) glFlush();
        drawn_ += count;
        i = end;
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void MeshPass::DrawOpaque(const CameraView& view, const RenderSettings& s, const RenderList& list,
                          glm::ivec4 viewport, int fogFreeRows) {
    if (opaque_.empty()) return;
    BeginCamera(view, s, list);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    const FogFree fogFree{viewport, fogFreeRows};
    DrawRuns(opaque_, 0, s, runsPerHandOff_, &fogFree);
    glBindSampler(0, 0);
    glFrontFace(GL_CCW);
}

void MeshPass::DrawBlended(const CameraView& view, const RenderSettings& s,
                           const RenderList& list) {
    if (blended_.empty()) return;
    BeginCamera(view, s, list);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawRuns(blended_, opaque_.size(), s, 0, nullptr);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindSampler(0, 0);
    glFrontFace(GL_CCW);
}

}  // namespace lf
