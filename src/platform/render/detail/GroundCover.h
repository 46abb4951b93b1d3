// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_GROUNDCOVER_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_GROUNDCOVER_H

#include <glm/glm.hpp>

namespace lf {

struct CameraView;
struct RenderSettings;

// Where a camera's view meets the ground a scene declares (RenderSettings::groundArea). Every
// view down inside that area meets a surface before it sinks below the ground's height, so a
// pixel whose view reaches that height no deeper than some depth shows a surface no deeper.
// Counted in whole rows from the bottom of the viewport, rounded towards fewer: a row counted
// is wholly covered, whatever stands on the ground.
class GroundCover {
public:
    // `tanHalfFov` is horizontal, vertical, as the projection has them.
    static GroundCover Of(const CameraView& view, glm::vec2 tanHalfFov, const RenderSettings& s);

    // Rows whose pixels all show a drawn surface no deeper than `depth` along the camera's
    // forward axis, and so no farther than `depth / widestRayCos()` from the camera. 0 when
    // the scene declares no ground, or the camera is not above it, or does not look down
    // onto it.
    int RowsWithin(float depth, int height) const;
    // Rows whose pixels all show a drawn surface: no sky there.
    int RowsHidingSky(int height) const { return RowsWithin(far_, height); }
    // The cosine of the widest angle between the camera's forward axis and a view through
    // its viewport (the corners'): a surface at distance d lies no shallower than d times it.
    float widestRayCos() const { return widestRayCos_; }

private:
    bool covers_ = false;
    float heightAbove_ = 0;  // the camera over the ground
    float reachDepth_ = 0;   // views no deeper than this meet the ground inside its area
    float far_ = 0;
    float widestRayCos_ = 1;
    // The world-space view direction's y at viewport point (x, y) in -1..1, for a view of
    // depth 1: slope.x * x + slope.y * y + rise.
    glm::vec2 slope_{0};
    float rise_ = 0;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_GROUNDCOVER_H
