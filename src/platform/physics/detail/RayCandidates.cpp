/*
 * Collects the objects the broadphase reports along a ray; Reset comes before each query, to empty
 * the list and set up the box tests.
 */
#include "platform/physics/detail/RayCandidates.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace lf {

void RayCandidates::Reset(glm::vec3 direction, float length) {
    objects.clear();
    for (int i = 0; i < 3; ++i) {
        // A zero component, which has no inverse, gets a large positive one.
        m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1.0f / direction[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
    }
    m_lambda_max = length;
}

bool RayCandidates::process(const btBroadphaseProxy* proxy) {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
}

}  // namespace lf
