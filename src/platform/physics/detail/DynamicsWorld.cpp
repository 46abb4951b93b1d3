#include "platform/physics/detail/DynamicsWorld.h"

#include "platform/physics/detail/ProxyInfo.h"

namespace lf {

bool DynamicsWorld::Touchable(const btCollisionObject& object) {
    auto* info = static_cast<const ProxyInfo*>(object.getUserPointer());
    return !info || info->touches;
}

void DynamicsWorld::updateAabbs() {
    // As Bullet's own, less the untouchable bodies.
    for (int i = 0; i < m_collisionObjects.size(); i++) {
        btCollisionObject* object = m_collisionObjects[i];
        if ((m_forceUpdateAllAabbs || object->isActive()) && Touchable(*object))
            updateSingleAabb(object);
    }
}

}  // namespace lf
