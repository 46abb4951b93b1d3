// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_DYNAMICSWORLD_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_DYNAMICSWORLD_H

#include <btBulletDynamicsCommon.h>

namespace lf {

// Bullet's world, with one difference: a body that nothing can touch (no solid collider: a
// bullet, a shell) keeps the broadphase box it joined with. It makes no pairs and a ray finds
// nothing in it, so moving its box through the tree every step (most bodies in flight are
// such) would only cost; Bullet still moves the body itself.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
    // Whether an object's broadphase box must follow it.
    static bool Touchable(const btCollisionObject& object);
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_DYNAMICSWORLD_H
