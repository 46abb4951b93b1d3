#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

namespace lf {

enum class BlendMode {
    Opaque,
    Transparent,  // alpha blended, drawn after the opaque pass, back to front
    Additive,     // adds light: glows, sparks, muzzle flashes
};

// How a surface looks. Several renderers may share one (MeshDrawer::SetMaterial);
// MeshDrawer::material() hands out a renderer's own copy to change freely.
//
// Named properties: "_Color" is the main colour, "_TintColor" a tint multiplied in
// (white unless set), "glow" the emission; "picture" is the main texture.
// Other names are kept for game code but do not change the drawing.
class Material {
public:
    Material() = default;
    explicit Material(glm::vec4 color) : color_(color) {}

    std::string name;

    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    glm::vec4 tint() const { return tint_; }
    const std::shared_ptr<const Image>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<const Image> image) { mainTexture_ = std::move(image); }

    void SetColor(std::string_view property, glm::vec4 value);
    // Black for a colour the material never had.
    glm::vec4 GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Image> image);
    std::shared_ptr<const Image> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The colour the renderer draws: the main colour times the tint.
    glm::vec4 finalColor() const { return color_ * tint_; }

    // Texture coordinates are scaled, then offset (scroll the offset to move a road).
    glm::vec2 mainTextureScale{1, 1};
    glm::vec2 mainTextureOffset{0, 0};

    // Ignores the lights: lamps, the sky, screen-facing effects.
    bool unlit = false;
    glm::vec3 emission{0};
    BlendMode blendMode = BlendMode::Opaque;
    // Draws the back faces too (thin quads, planes seen from both sides).
    bool doubleSided = false;
    // Lights each triangle as one flat facet, even on smooth meshes.
    bool flatShading = false;
    // Fades into the fog with distance.
    bool fog = true;

    bool transparent() const { return blendMode != BlendMode::Opaque; }

private:
    glm::vec4 color_{1};
    glm::vec4 tint_{1};
    std::shared_ptr<const Image> mainTexture_;
    std::vector<std::pair<std::string, glm::vec4>> colors_;
    std::vector<std::pair<std::string, std::shared_ptr<const Image>>> textures_;
};

}  // namespace lf
