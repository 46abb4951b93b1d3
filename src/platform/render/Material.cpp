/*
 * Stores colours and pictures under property names. The built-in names lead to their own fields,
 * and other names go into lists searched from the front, where setting a name again replaces its
 * value. Colours and textures have separate lists, so one name can hold both.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace lf {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kTint = "_TintColor";
constexpr std::string_view kGlow = "glow";
constexpr std::string_view kPicture = "picture";

// Taking the list as V& lets it serve const and non-const callers: the setters write through the
// iterator they get back.
template <class V>
auto FindNamed(V& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
}  // namespace

void Material::SetColor(std::string_view property, glm::vec4 value) {
    if (property == kColor) {
        color_ = value;
    } else if (property == kTint) {
        tint_ = value;
    } else if (property == kGlow) {
        // Alpha is dropped here and read back as 1: setting (1, 0.5, 0, 0.2) returns (1, 0.5, 0,
        // 1).
        emission = glm::vec3(value);
    } else if (auto it = FindNamed(colors_, property); it != colors_.end()) {
        it->second = value;
    } else {
        colors_.emplace_back(std::string(property), value);
    }
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == kColor) return color_;
    if (property == kTint) return tint_;
    if (property == kGlow) return glm::vec4(emission, 1);
    auto it = FindNamed(colors_, property);
    return it != colors_.end() ? it->second : glm::vec4(0, 0, 0, 0);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Image> image) {
    if (property == kPicture) {
        mainTexture_ = std::move(image);
    } else if (auto it = FindNamed(textures_, property); it != textures_.end()) {
        // A null image keeps its entry, so HasProperty stays true while GetTexture returns null.
        it->second = std::move(image);
    } else {
        textures_.emplace_back(std::string(property), std::move(image));
    }
}

std::shared_ptr<const Image> Material::GetTexture(std::string_view property) const {
    if (property == kPicture) return mainTexture_;
    auto it = FindNamed(textures_, property);
    return it != textures_.end() ? it->second : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    // Built-in names count as present even when no picture is set.
    if (property == kColor || property == kTint || property == kGlow || property == kPicture)
        return true;
    return FindNamed(colors_, property) != colors_.end() ||
           FindNamed(textures_, property) != textures_.end();
}

}  // namespace lf
