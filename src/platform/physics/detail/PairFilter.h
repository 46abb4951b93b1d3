// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_PAIRFILTER_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_PAIRFILTER_H

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/LayerCollisionMatrix.h"

namespace lf {

// Decides which Bullet objects may become a broadphase pair: the layer matrix, no pairs
// within one object, and nothing between two solids that neither move nor report.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;

private:
    const LayerCollisionMatrix& layers_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_PAIRFILTER_H
