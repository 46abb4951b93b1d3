// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_PROXYINFO_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_PROXYINFO_H

#include "platform/physics/LayerCollisionMatrix.h"

namespace lf {

class BodyProxy;
class ColliderProxy;
class SceneObject;

// What the pair filter and the queries read from a Bullet collision object's user pointer.
struct ProxyInfo {
    ColliderProxy* collider = nullptr;  // set on a collider's own object
    BodyProxy* body = nullptr;          // set on a physicsBody's object (its solid colliders)
    const SceneObject* owner = nullptr;
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
    // False for a body without solid colliders (a bullet, a shell): nothing can touch it, so
    // the broadphase makes no pairs for it.
    bool touches = true;

    bool SameFilter(const ProxyInfo& o) const {
        return layer == o.layer && trigger == o.trigger && dynamic == o.dynamic;
    }
    // Two objects are worth a look when a trigger or a dynamic body is involved: static and
    // kinematic solids neither push nor report each other.
    bool PairsWith(const ProxyInfo& o, const LayerCollisionMatrix& layers) const {
        if (!touches || !o.touches) return false;
        if (owner == o.owner || !layers.Collides(layer, o.layer)) return false;
        return trigger || o.trigger || dynamic || o.dynamic;
    }
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_PROXYINFO_H
