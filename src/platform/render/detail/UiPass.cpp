/*
 * Turns a list of UI quads into one vertex buffer and a short run of draw calls. Draw first walks
 * the list on the CPU, dropping quads that cannot show, fetching textures and starting a batch
 * whenever texture, program or sampling changes; then it uploads the vertices and draws the
 * batches in order. Shader variants are indexed by the kPicture and kRadial bits and built on
 * first use by Use, or ahead of time by BuildAllPrograms. Init must succeed before Draw, because
 * it sets up the vertex array and samplers that Draw relies on.
 */
#include "platform/render/detail/UiPass.h"

#include <cstdint>
#include <string>

#include "platform/render/UiDrawList.h"
#include "platform/render/detail/ShaderSources.h"
#include "platform/render/detail/TextureCache.h"

namespace lf {

namespace {
// position 2, uv 2, colour 4, place within the quad 2, fill 2
constexpr int kFloatsPerVertex = 12;
}  // namespace

Status UiPass::Init() {
    Program& pictures = programs_[kPicture];
    pictures.tried = true;
    if (Status built = Build(pictures, kPicture); !built) return built;
    pictures.ok = true;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, which lets EnsureIndices and Draw reach the index
    // buffer by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {2, 2, 4, 2, 2};
    std::size_t offset = 0;
    // Attributes are interleaved in the order of kFloatsPerVertex's list: the stride is 48 bytes
    // and the offsets are 0, 8, 16, 32 and 40. Draw must write its vertices in the same order.
    for (GLuint attr = 0; attr < 5; ++attr) {
        glEnableVertexAttribArray(attr);
        glVertexAttribPointer(attr, sizes[attr], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attr]);
    }
    glBindVertexArray(0);
    glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    // Rows follow the order of UiSampling, whose value indexes samplers_ in Draw; each row is the
    // minifying, then the magnifying filter.
    const GLint filters[3][2] = {
        {GL_NEAREST, GL_NEAREST}, {GL_LINEAR, GL_LINEAR}, {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR}};
    for (std::size_t i = 0; i < samplers_.size(); ++i) {
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filters[i][0]);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filters[i][1]);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    vertices_.reserve(256 * 4 * kFloatsPerVertex);
    batches_.reserve(64);
    EnsureIndices(256);
    return {};
}

// The defines go in front of the source because GLSL wants #version first. Variant 2, for example,
// gives LF_PICTURE 0 and LF_RADIAL 1.
Status UiPass::Build(Program& p, int variant) {
    std::string defines = std::string("#version 330 core\n#define LF_PICTURE ") +
                          (variant & kPicture ? "1" : "0") + "\n#define LF_RADIAL " +
                          (variant & kRadial ? "1" : "0") + "\n";
    std::string vertex = defines + shaders::kUiVertex;
    std::string fragment = defines + shaders::kUiFragment;
    if (Status built = p.program.Build(vertex.c_str(), fragment.c_str()); !built) return built;
    p.screen = p.program.Uniform("uScreen");
    p.texture = p.program.Uniform("uTexture");
    return {};
}

const UiPass::Program* UiPass::Use(int variant, int width, int height) {
    Program& p = programs_[static_cast<std::size_t>(variant)];
    if (!p.tried) {
        // Set before the result is known, so a variant that fails is not compiled again every
        // frame; its batches are skipped instead.
        p.tried = true;
        p.ok = static_cast<bool>(Build(p, variant));
    }
    if (!p.ok) return nullptr;
    p.program.Use();
    glUniform2f(p.screen, static_cast<float>(width), static_cast<float>(height));
    if (p.texture >= 0) glUniform1i(p.texture, 0);
    return &p;
}

// Lets a caller spread compiling over several frames. Failures count as tried too. After Init has
// tried variant 1, calls with `most` 2 try 0 and 2, then 3, returning 2, 1 and from then on 0.
int UiPass::BuildAllPrograms(int most) {
    int tried = 0;
    for (std::size_t variant = 0; variant < programs_.size() && tried < most; ++variant) {
        Program& p = programs_[variant];
        if (p.tried) continue;
        p.tried = true;
        p.ok = static_cast<bool>(Build(p, static_cast<int>(variant)));
        ++tried;
    }
    return tried;
}

int UiPass::programsBuilt() const {
    int n = 0;
    for (const Program& p : programs_) n += p.ok;
    return n;
}

UiPass::~UiPass() {
    // The samplers are generated together, so the first id stands for them all. Deleting a buffer
    // id of 0 is ignored by GL.
    if (samplers_[0]) glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    GLuint buffers[] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiPass::EnsureIndices(std::size_t quads) {
    if (quads <= indexQuads_) return;
    // Capacity doubles and never shrinks: from 256, a request for 300 quads makes 512.
    std::size_t n = indexQuads_ ? indexQuads_ : 1;
    while (n < quads) n *= 2;
    std::vector<GLuint> indices(n * 6);
    for (std::size_t q = 0; q < n; ++q) {
        // Each quad owns four vertices and is cut into two triangles along the diagonal from
        // corner 0 to corner 2. Quad 2 gets 8, 9, 10 and 8, 10, 11.
        auto b = static_cast<GLuint>(q * 4);
        const GLuint quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexQuads_ = n;
}

void UiPass::Draw(const UiDrawList& list, int width, int height, TextureCache& textures) {
    drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
    for (const UiQuad& q : list.quads) {
        if (q.rect.z <= 0 || q.rect.w <= 0 || q.color.a <= 0 || q.radialFill <= 0) continue;
        if (q.rect.x >= static_cast<float>(width) || q.rect.y >= static_cast<float>(height) ||
            q.rect.x + q.rect.z <= 0 || q.rect.y + q.rect.w <= 0)
            continue;
        GLuint tex = textures.Get(q.image);
        // Get answers with white when there is no usable picture, so this test also guards the
        // read of q.image below.
        bool picture = tex != textures.white();
        int program = (picture ? kPicture : 0) | (q.radialFill < 1 ? kRadial : 0);
        UiSampling sampling = picture ? SamplingOf(q.rect, q.uv, {q.image->width, q.image->height})
                                      : UiSampling::TexelPerPixel;
        // Only the last batch is compared, since joining an earlier one would change what overlaps
        // what. Textures A, B, A make three batches.
        if (batches_.empty() || batches_.back().texture != tex ||
            batches_.back().program != program || batches_.back().sampling != sampling)
            batches_.push_back({tex, program, sampling, 0});
        ++batches_.back().quads;
        float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.x + q.rect.z, y1 = q.rect.y + q.rect.w;
        // Values above 1 count as full, matching the choice of program above.
        float fill = q.radialFill >= 1 ? 1.0f : q.radialFill;
        float turn = q.clockwise ? 1.0f : -1.0f;
        // The top edge shows v0, the picture's top row.
        const float corners[4][6] = {{x0, y0, q.uv.x, q.uv.w, 0, 0},
                                     {x1, y0, q.uv.z, q.uv.w, 1, 0},
                                     {x1, y1, q.uv.z, q.uv.y, 1, 1},
                                     {x0, y1, q.uv.x, q.uv.y, 0, 1}};
        for (const auto& c : corners) {
            const float v[kFloatsPerVertex] = {c[0],      c[1],      c[2],      c[3],
                                               q.color.r, q.color.g, q.color.b, q.color.a,
                                               c[4],      c[5],      fill,      turn};
            vertices_.insert(vertices_.end(), v, v + kFloatsPerVertex);
        }
    }
    if (batches_.empty()) return;
    // A quad is 4 × 12 = 48 floats, so 96 floats are two quads.
    std::size_t quads = vertices_.size() / (4 * kFloatsPerVertex);
    EnsureIndices(quads);

    // Bound again because EnsureIndices leaves no vertex array bound when it grows.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    std::size_t bytes = vertices_.size() * sizeof(float);
    if (bytes > bufferBytes_) {
        // Twice the need, so that a slowly growing UI does not reallocate each frame: a first quad
        // of 192 bytes reserves 384.
        bufferBytes_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has a source factor of one so that coverage adds up: 0.5 over an opaque 1 stays 0.5 +
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t first = 0;
    int current = -1;
    const Program* program = nullptr;
    for (const Batch& b : batches_) {
        auto count = static_cast<std::size_t>(b.quads);
        if (b.program != current) {
            program = Use(b.program, width, height);
            current = b.program;
        }
        if (program) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            // A bound sampler object overrides the texture's own filter and wrap settings.
            glBindSampler(0, samplers_[static_cast<std::size_t>(b.sampling)]);
            // The last argument is a byte offset into the index buffer: with 3 quads before this
            // batch it is 3 × 6 × 4 = 72.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * 6 * sizeof(GLuint)));
            ++drawCalls_;
        }
        // Advanced for skipped batches too, or the later ones would draw the wrong quads.
        first += count;
    }
    glDisable(GL_BLEND);
    // Left bound, the sampler would go on overriding the filters of whatever is next drawn from
    // unit 0.
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

}  // namespace lf
