/*
 * Paints small white pictures whose alpha holds the shape, and makes the quads and materials that
 * show them. Paint runs a shape function over every texel, and each picture and the quad mesh are
 * made once and shared. Materials are made anew on each call, so an effect that wants to share one
 * has to keep it. AddPuff ties the pieces together by placing a quad under the root and recording
 * it in the burst.
 */
#include "effects/EffectKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/MeshDrawer.h"
#include "platform/render/Primitives.h"

namespace EffectKit {

namespace {
constexpr int kSize = 64;

// Calls alphaAt(u, v) for each texel and clamps the result to 0..1, so a shape function may
// overshoot. Row 0 has v near -1: the centres run from -0.984 to 0.984 in steps of 1/32.
template <typename AlphaAt>
std::shared_ptr<const lf::Image> Paint(AlphaAt alphaAt) {
    auto image = std::make_shared<lf::Image>();
    image->width = kSize;
    image->height = kSize;
    image->rgba.resize(static_cast<std::size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Texel centres in [-1, 1].
            float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            float v = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            float a = std::clamp(alphaAt(u, v), 0.0f, 1.0f);
            std::uint8_t* p = &image->rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return image;
}

// An S-curve from 0 at edge0 to 1 at edge1, flat at both ends: Smooth(0, 1, 0.25) is about 0.16.
// The edges must differ, as their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

std::shared_ptr<const lf::Image> Glow() {
    static const auto image = Paint([](float u, float v) {
        float r = std::sqrt(u * u + v * v);
        // Reaches zero at r = 1, so the corners stay clear and the quad's square outline never
        // shows. Halfway out the falloff is 0.5, squared to an alpha of 0.25.
        float falloff = 1 - Smooth(0.0f, 1.0f, r);
        return falloff * falloff;
    });
    return image;
}

std::shared_ptr<const lf::Image> Puff() {
    static const auto image = Paint([](float u, float v) {
        float r = std::sqrt(u * u + v * v);
        // The angle is multiplied by whole numbers in the rim below, so the outline meets itself
        // where atan2 jumps from pi to -pi. The rim stays between 0.61 and 0.95, inside the
        // picture's edge.
        float a = std::atan2(v, u);
        // A few overlapping lobes make the rim billow instead of a clean circle.
        float rim = 0.78f + 0.08f * std::sin(5 * a) + 0.05f * std::sin(9 * a + 1.3f) +
                    0.04f * std::sin(14 * a + 2.1f);
        float body = 1 - Smooth(rim * 0.45f, rim, r);
        // Darker knots inside, so a puff reads as a rolling ball, not a disc.
        float knots = 0.85f + 0.15f * std::sin(7 * u + 3) * std::sin(6 * v + 1);
        return body * knots;
    });
    return image;
}

std::shared_ptr<const lf::Image> Streak() {
    static const auto image = Paint([](float u, float v) {
        // Squared below, which narrows the bright core. Lengthwise the streak rises from 0 at v =
        // -1 to full by -0.9, holds to -0.7, then sinks to 0.15 at v = 1.
        float across = 1 - Smooth(0.0f, 1.0f, std::abs(u));
        // The head is the picture's top row (v -1), which the quad's top edge shows.
        float along = (0.15f + 0.85f * (1 - Smooth(-0.7f, 1.0f, v))) * Smooth(-1.0f, -0.9f, v);
        return across * across * along;
    });
    return image;
}

ModelKit::MeshPtr Quad() {
    static const ModelKit::MeshPtr mesh = [] {
        lf::Mesh m = lf::Primitives::Quad(1, 1);
        m.SetVertexColor(glm::vec4(1));
        return std::make_shared<const lf::Mesh>(std::move(m));
    }();
    return mesh;
}

ModelKit::MaterialPtr Additive(glm::vec3 rgb, std::shared_ptr<const lf::Image> picture) {
    ModelKit::MaterialPtr m = ModelKit::Glow(rgb);
    m->blendMode = lf::BlendMode::Additive;
    m->fog = false;
    m->doubleSided = true;
    if (picture) m->SetMainTexture(std::move(picture));
    return m;
}

ModelKit::MaterialPtr Blended(glm::vec3 rgb, std::shared_ptr<const lf::Image> picture) {
    // Takes over Additive's fogless, double-sided setup and changes only the blend mode, so edits
    // there reach smoke as well.
    ModelKit::MaterialPtr m = Additive(rgb, std::move(picture));
    m->blendMode = lf::BlendMode::Transparent;
    return m;
}

// The reference points into burst.puffs, so fill the puff in before adding the next one, which may
// move the elements.
PuffBurst::Puff& AddPuff(PuffBurst& burst, lf::SceneObject& root, ModelKit::MaterialPtr material,
                         glm::vec3 at) {
    lf::SceneObject& quad = ModelKit::Part(root, "Puff", Quad(), std::move(material), at);
    // The quad is built hidden and stays so until its drawer is enabled. This relies on Part
    // having given it a MeshDrawer.
    quad.Find<lf::MeshDrawer>()->SetEnabled(false);
    PuffBurst::Puff& puff = burst.puffs.emplace_back();
    puff.quad = quad.transform();
    return puff;
}

}  // namespace EffectKit
