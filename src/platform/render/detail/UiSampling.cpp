#include "platform/render/detail/UiSampling.h"

#include <cmath>

namespace lf {

namespace {
bool Whole(float v) {
    return v == std::floor(v);
}
}  // namespace

UiSampling SamplingOf(glm::vec4 rect, glm::vec4 uv, glm::ivec2 imageSize) {
    // Texels the quad spans on each axis (a flipped uv rect spans as many).
    float texelsX = std::abs(uv.z - uv.x) * static_cast<float>(imageSize.x);
    float texelsY = std::abs(uv.w - uv.y) * static_cast<float>(imageSize.y);
    bool upright = uv.z > uv.x && uv.w > uv.y;
    if (upright && rect.z == texelsX && rect.w == texelsY && Whole(rect.x) && Whole(rect.y) &&
        Whole(uv.x * static_cast<float>(imageSize.x)) &&
        Whole(uv.y * static_cast<float>(imageSize.y)))
        return UiSampling::TexelPerPixel;
    // No axis shrunk: the level of detail stays at the full picture.
    if (rect.z >= texelsX && rect.w >= texelsY) return UiSampling::Magnified;
    return UiSampling::Minified;
}

}  // namespace lf
