#pragma once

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
