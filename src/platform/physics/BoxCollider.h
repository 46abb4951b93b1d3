#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"

namespace lf {

// A box, `size` across and centred on `center` in the object's local space; it scales and
// turns with the transform.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0};
    glm::vec3 size{1};

    Bounds bounds() const override;
    std::optional<RayHit> CastRay(glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance) override;

protected:
    glm::vec3 ShapeExtents(glm::vec3 worldScale) const override;
    glm::vec3 ShapeCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 extents) const override;

private:
    struct Pose {
        glm::vec3 center;
        glm::quat rotation;
        glm::vec3 halfExtents;
    };
    Pose WorldPose() const;
};

}  // namespace lf
