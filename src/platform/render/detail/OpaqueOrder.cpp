/*
 * Orders opaque draws by sorting the index list twice. The first sort gathers each batch into a
 * run with its nearest member in front, which lets one pass note that distance for the whole run.
 * The second sort then moves runs by it: batch A at 2 and 9 with batch B at 5 comes out as A2, A9,
 * B5.
 */
#include "platform/render/detail/OpaqueOrder.h"

#include <algorithm>
#include <functional>

namespace lf {

namespace {
// A strict order over batches; which comes first matters only for ties in distance.
bool BatchBefore(const OpaqueKey& a, const OpaqueKey& b) {
    // std::less orders unrelated pointers consistently, which a plain `<` does not promise.
    std::less<const void*> before;
    if (a.material != b.material) return before(a.material, b.material);
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.mesh != b.mesh) return before(a.mesh, b.mesh);
    return a.mirrored < b.mirrored;
}
}  // namespace

float OpaqueOrder::NearestDistance(const Bounds& bounds, glm::vec3 eye) {
    glm::vec3 closest = glm::clamp(eye, bounds.min(), bounds.max());
    return glm::length(closest - eye);
}

void OpaqueOrder::Sort(const std::vector<OpaqueKey>& keys, std::vector<std::uint32_t>& order) {
    // First into runs, each nearest first, then whole runs by their nearest member.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const OpaqueKey &x = keys[a], &y = keys[b];
        if (!x.SameBatch(y)) return BatchBefore(x, y);
        return x.nearest != y.nearest ? x.nearest < y.nearest : a < b;
    });
    // Indexed like `keys`, not by position in `order`, so the values stay valid while the second
    // sort moves indices.
    runNearest_.resize(keys.size());
    for (std::size_t i = 0; i < order.size();) {
        const OpaqueKey& first = keys[order[i]];
        std::size_t end = i;
        for (; end < order.size() && keys[order[end]].SameBatch(first); ++end)
            runNearest_[order[end]] = first.nearest;
        i = end;
    }
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (runNearest_[a] != runNearest_[b]) return runNearest_[a] < runNearest_[b];
        const OpaqueKey &x = keys[a], &y = keys[b];
        // Runs equally near must still be kept apart by batch, or their members would interleave
        // and split them.
        if (!x.SameBatch(y)) return BatchBefore(x, y);
        return x.nearest != y.nearest ? x.nearest < y.nearest : a < b;
    });
}

}  // namespace lf
