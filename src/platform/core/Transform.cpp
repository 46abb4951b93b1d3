/*
 * Keeps each object's pose relative to its parent and derives the world pose from the parent chain
 * on demand. Setters write the local values and call Touch; RefreshWorld later compares edit and
 * version numbers along the chain and rebuilds the cached matrix, rotation and scale where they
 * differ. World setters convert into the parent's space first, so the local pose stays the one
 * source of truth. SetParent changes both ends of the link between parent and child together.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"

namespace lf {

glm::quat EulerToQuat(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // z first, then x, then y
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle such as -0.00001 rounds to 360 once 360 is added, so values this close
    // to a full turn read as 0.
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}
}  // namespace

glm::vec3 QuatToEuler(glm::quat q) {
    // Inverse of R = Ry * Rx * Rz, angles in [0, 360).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; R(1,2) = -sin(x)
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Past about 89.74 degrees of pitch, cos(x) nears zero and takes the arguments of both atan2
    // calls with it.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = EulerToQuat(degrees);
    Touch();
}

std::uint64_t Transform::chainChangeStamp() const {
    std::uint64_t stamp = changeStamp_;
    // The thread's count rises with each edit, so a change to any ancestor shows as a new maximum.
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->changeStamp_);
    return stamp;
}

void Transform::RefreshWorld() const {
    // Parents first: the test below compares against the parent's version, which must be current.
    if (parent_) parent_->RefreshWorld();
    World& w = world_;
    if (w.edits == edits_ && w.parent == parent_ &&
        (!parent_ || w.parentVersion == parent_->world_.version))
        return;
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
    if (parent_) {
        const World& up = parent_->world_;
        w.matrix = up.matrix * local;
        w.rotation = up.rotation * localRotation_;
        w.scale = up.scale * localScale_;
        w.parentVersion = up.version;
    } else {
        w.matrix = local;
        w.rotation = localRotation_;
        w.scale = localScale_;
        w.parentVersion = 0;
    }
    w.edits = edits_;
    w.parent = parent_;
    // Tells children and the cached inverse that what they derived from the old pose is stale.
    ++w.version;
}

glm::mat4 Transform::localToWorldMatrix() const {
    RefreshWorld();
    return world_.matrix;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    RefreshWorld();
    if (world_.inverseVersion != world_.version) {
        world_.inverse = glm::inverse(world_.matrix);
        world_.inverseVersion = world_.version;
    }
    return world_.inverse;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The parent's matrix is enough here. Under an unrotated parent at x = 1 with scale 2, local x
    // = 3 gives 7; SetPosition turns 7 back into 3.
    parent_->RefreshWorld();
    return glm::vec3(parent_->world_.matrix * glm::vec4(localPosition_, 1));
}

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    parent_->RefreshWorld();
    return parent_->world_.rotation * localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

glm::vec3 Transform::worldScale() const {
    if (!parent_) return localScale_;
    parent_->RefreshWorld();
    return parent_->world_.scale * localScale_;
}

void Transform::SetPosition(glm::vec3 p) {
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1)) : p;
    Touch();
}

void Transform::SetRotation(glm::quat q) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Touch();
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(glm::vec3 delta, Space space) {
    // A Self delta is turned but not scaled, so its length is in world units.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    // The axis must not be zero, as normalizing it would give NaN.
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    LookAlong(target - position(), worldUp);
}

void Transform::LookAlong(glm::vec3 dir, glm::vec3 worldUp) {
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 right = glm::cross(worldUp, dir);
    // Looking straight along worldUp leaves no sideways direction, so x stands in: dir (0, 1, 0)
    // then gets up = (0, 0, -1).
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    glm::vec3 up = glm::cross(dir, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, dir)));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from this transform's own subtree is refused, since the link would form a loop and
    // the walks up parent_ would not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before parent_ changes, as these go through the old parent.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 scaleInWorld = worldScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Touch();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Dividing by the size and multiplying by the sign keeps mirroring: world scale 4 under a
        // parent scale of -2 gives -2. The floor avoids dividing by zero.
        glm::vec3 ps = parent_ ? parent_->worldScale() : glm::vec3(1);
        SetLocalScale(scaleInWorld / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps));
    }
    object().RefreshActive(parent_ ? parent_->object().activeInScene() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->object().name != head || child->object().destroyPending()) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a failed branch moves on to the next match.
        if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

}  // namespace lf
