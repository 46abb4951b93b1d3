// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_RENDER_DETAIL_OPAQUEORDER_H
#define LANEFIRE_PLATFORM_RENDER_DETAIL_OPAQUEORDER_H

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"

namespace lf {

// What decides where an opaque draw goes: what it shares with others (drawn together as
// one instanced run) and how near the camera it comes.
struct OpaqueKey {
    const void* mesh = nullptr;
    const void* material = nullptr;
    std::uint32_t texture = 0;
    bool mirrored = false;
    float nearest = 0;  // from the camera to the closest point of the bounds

    bool SameBatch(const OpaqueKey& o) const {
        return mesh == o.mesh && material == o.material && texture == o.texture &&
               mirrored == o.mirrored;
    }
};

// Orders opaque draws so a software rasteriser shades as few hidden pixels as it can:
// renderers sharing a mesh and material stay together as one run, and runs go out
// nearest first (by their nearest member), so what lies behind fails the depth test
// before it is shaded. Nearness is to the closest point of the bounds, so a huge ground
// box under the camera sorts behind the road lying on it.
class OpaqueOrder {
public:
    // Zero from inside the box.
    static float NearestDistance(const Bounds& bounds, glm::vec3 eye);
    // Sorts `order`, indices into `keys`. Keeps its scratch memory between calls.
    void Sort(const std::vector<OpaqueKey>& keys, std::vector<std::uint32_t>& order);

private:
    std::vector<float> runNearest_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_RENDER_DETAIL_OPAQUEORDER_H
