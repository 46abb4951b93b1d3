#include "platform/render/detail/GroundCover.h"

#include <algorithm>
#include <cmath>

#include "platform/render/CameraView.h"
#include "platform/render/RenderSettings.h"

namespace lf {

namespace {
// Rows this close to where the ground's cover ends are left out, for rounding in the
// rasteriser's own edge maths.
constexpr float kMarginRows = 1.5f;
}  // namespace

GroundCover GroundCover::Of(const CameraView& view, glm::vec2 tanHalfFov, const RenderSettings& s) {
    GroundCover g;
    const glm::vec4 area = s.groundArea;  // min x, min z, max x, max z
    const glm::vec3 eye = view.position;
    // The clip planes hold the camera's distances to the near and far planes.
    const float nearDepth = -(glm::dot(glm::vec3(view.planes[4]), eye) + view.planes[4].w);
    g.far_ = glm::dot(glm::vec3(view.planes[5]), eye) + view.planes[5].w;
    g.widestRayCos_ = 1.0f / std::sqrt(1.0f + glm::dot(tanHalfFov, tanHalfFov));
    g.heightAbove_ = eye.y - s.groundHeight;
    const float reach = std::min({eye.x - area.x, area.z - eye.x, eye.z - area.y, area.w - eye.z});
    // A view meeting the ground nearer than the near plane would be clipped, not covered.
    if (reach <= 0 || g.heightAbove_ * g.widestRayCos_ <= nearDepth) return g;
    // A view of depth t reaches no farther than t / widestRayCos: inside the area.
    g.reachDepth_ = reach * g.widestRayCos_;
    const glm::mat3 viewToWorld = glm::transpose(glm::mat3(view.view));
    g.slope_ = {viewToWorld[0].y * tanHalfFov.x, viewToWorld[1].y * tanHalfFov.y};
    g.rise_ = -viewToWorld[2].y;
    g.covers_ = g.slope_.y > 0;  // upright enough that rows further down look further down
    return g;
}

int GroundCover::RowsWithin(float depth, int height) const {
    // Past the far plane the ground is cut away, not drawn.
    depth = std::min({depth, reachDepth_, far_});
    if (!covers_ || depth <= 0 || height <= 0) return 0;
    // A view of depth 1 falling by more than heightAbove / depth meets the ground no deeper
    // than `depth`. Along a row the view falls least at one end of it.
    const float fall = heightAbove_ / depth;
    const float yTop = (-fall - rise_ - std::abs(slope_.x)) / slope_.y;
    // Rows whose centres lie below yTop, less the margin.
    const float rows = (yTop + 1.0f) * 0.5f * static_cast<float>(height) + 0.5f - kMarginRows;
    if (!(rows > 0)) return 0;
    return std::min(height, static_cast<int>(rows));
}

}  // namespace lf
