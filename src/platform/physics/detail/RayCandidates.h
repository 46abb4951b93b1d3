#pragma once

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
