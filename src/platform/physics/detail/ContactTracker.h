// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_CONTACTTRACKER_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_CONTACTTRACKER_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/ContactEvent.h"

class btCollisionDispatcher;

namespace lf {

class ColliderProxy;
class LayerCollisionMatrix;

// Turns Bullet's narrowphase manifolds into per-collider pairs, and the change in pairs from
// one fixed step to the next into trigger and collision reports.
class ContactTracker {
public:
    // How far apart two solids may drift and still count as touching, so a resting body
    // that jitters does not collide again and again.
    static constexpr float kTouchMargin = 0.02f;

    // After a step: appends this step's reports to `events`.
    void Collect(btCollisionDispatcher& dispatcher, const LayerCollisionMatrix& layers,
                 std::vector<ContactEvent>& events);
    // A collider leaves the world. Its trigger partners hear an exit at the next step when
    // `reportExits` is set and it still exists then.
    void Forget(const ColliderProxy& proxy, bool reportExits);

private:
    struct Pair {
        std::uint64_t lo = 0, hi = 0;
        bool trigger = false;
        ColliderProxy* a = nullptr;  // the lower id
        ColliderProxy* b = nullptr;
        std::array<ContactPoint, Collision::kMaxContacts> contacts{};
        std::size_t contactCount = 0;

        bool operator<(const Pair& o) const {
            if (lo != o.lo) return lo < o.lo;
            if (hi != o.hi) return hi < o.hi;
            return trigger < o.trigger;
        }
        bool SameKey(const Pair& o) const {
            return lo == o.lo && hi == o.hi && trigger == o.trigger;
        }
    };

    void GatherHits(btCollisionDispatcher& dispatcher);
    void Coalesce();
    static bool StillTouching(const Pair& pair, const LayerCollisionMatrix& layers);
    static ContactEvent EventFor(ContactEvent::Kind kind, const Pair& pair);

    std::vector<Pair> hits_;
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<Pair> carried_;
    std::vector<ContactEvent> pendingExits_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_CONTACTTRACKER_H
