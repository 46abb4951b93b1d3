// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_PHYSICS_DETAIL_RAYCANDIDATES_H
#define LANEFIRE_PLATFORM_PHYSICS_DETAIL_RAYCANDIDATES_H

#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <glm/glm.hpp>

class btCollisionObject;

namespace lf {

// Collects the Bullet objects whose broadphase boxes a ray crosses, for the exact tests.
class RayCandidates : public btBroadphaseRayCallback {
public:
    // `direction` is of unit length.
    void Reset(glm::vec3 direction, float length);
    bool process(const btBroadphaseProxy* proxy) override;

    std::vector<const btCollisionObject*> objects;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_PHYSICS_DETAIL_RAYCANDIDATES_H
