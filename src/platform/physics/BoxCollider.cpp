/*
 * Works out a box collider's world pose, its bounds, its Bullet shape and its ray hits. bounds()
 * and CastRay both start from WorldPose, which reads the Transform at the time of the call, so
 * they need no physics step first. Extents here are half sizes in world units.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/core/Transform.h"

namespace lf {

namespace {

// Bullet rounds a box's edges by its margin; a small box gets a margin to match.
constexpr float kMaxMargin = 0.04f;
constexpr float kMinHalfExtent = 1e-4f;

}  // namespace

glm::vec3 BoxCollider::ShapeExtents(glm::vec3 worldScale) const {
    // The absolute value handles mirrored scales: size 2 at scale -3 gives a half extent of 3. The
    // floor keeps a flat box from having no thickness.
    return glm::max(glm::abs(size * worldScale) * 0.5f, glm::vec3(kMinHalfExtent));
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 extents) const {
    auto box = std::make_unique<btBoxShape>(btVector3(extents.x, extents.y, extents.z));
    float smallest = std::min({extents.x, extents.y, extents.z});
    // A smallest half extent of 0.02 gives a margin of 0.01; from 0.08 up the cap of 0.04 applies.
    box->setMargin(std::min(kMaxMargin, smallest * 0.5f));
    return box;
}

BoxCollider::Pose BoxCollider::WorldPose() const {
    const Transform& t = transform();
    glm::vec3 scale = t.worldScale();
    glm::quat rotation = t.rotation();
    return {t.position() + rotation * (center * scale), rotation, ShapeExtents(scale)};
}

Bounds BoxCollider::bounds() const {
    Pose pose = WorldPose();
    glm::mat3 r = glm::mat3_cast(pose.rotation);
    glm::vec3 half(0);
    // The columns of r are the box's own axes in world space, and their absolute parts add up to
    // its reach. A unit cube turned 45 degrees about y reaches 0.707 along x.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(r[axis]) * pose.halfExtents[axis];
    return {pose.center, half * 2.0f};
}

std::optional<RayHit> BoxCollider::CastRay(glm::vec3 origin, glm::vec3 direction,
                                           float maxDistance) {
    float length = glm::length(direction);
    // Written as a negated test so that a NaN length is turned away along with zero.
    if (!(length > 0)) return std::nullopt;
    glm::vec3 dir = direction / length;
    Pose pose = WorldPose();
    glm::quat toLocal = glm::inverse(pose.rotation);
    glm::vec3 o = toLocal * (origin - pose.center);
    glm::vec3 d = toLocal * dir;

    // Slabs: the ray enters the box at the latest entry across the three axes.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float enter = -kInf, exit = kInf;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        float h = pose.halfExtents[axis];
        // The ray runs parallel to these two faces, so it misses unless it starts between them;
        // dividing by d would be meaningless.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < -h || o[axis] > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o[axis]) / d[axis];
        float t1 = (h - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means the box is behind the origin or the origin is inside it, and both
    // count as a miss.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;

    glm::vec3 localNormal(0);
    // The normal faces back against the ray: one travelling toward +x enters through the -x face.
    localNormal[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
    RayHit hit;
    hit.distance = enter;
    hit.point = origin + dir * enter;
    hit.normal = pose.rotation * localNormal;
    hit.collider = this;
    return hit;
}

}  // namespace lf
