/*
 * Answers Bullet's broadphase on whether two objects may become a pair, by reading each one's
 * ProxyInfo from its user pointer and asking PairsWith.
 */
#include "platform/physics/detail/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/detail/ProxyInfo.h"

namespace lf {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    auto* infoA = a ? static_cast<const ProxyInfo*>(a->getUserPointer()) : nullptr;
    auto* infoB = b ? static_cast<const ProxyInfo*>(b->getUserPointer()) : nullptr;
    // An object without a ProxyInfo pairs with nothing.
    return infoA && infoB && infoA->PairsWith(*infoB, layers_);
}

}  // namespace lf
