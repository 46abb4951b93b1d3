#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/ObjectAllocator.h"

namespace lf {

enum class Space { Self, World };

// Position, rotation and scale, relative to a parent. Axes: x across, y up, z forward.
// Euler angles are in degrees and apply z, then x, then y.
class Transform : public Component {
public:
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(glm::quat q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    void SetLocalScale(glm::vec3 s) {
        localScale_ = s;
        Touch();
    }
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 worldScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat q);
    void SetEulerAngles(glm::vec3 degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;

    void Translate(glm::vec3 delta, Space space = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    // Turns forward along `direction` (world space), as LookAt does towards a target.
    void LookAlong(glm::vec3 direction, glm::vec3 worldUp = {0, 1, 0});

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    using ChildList = std::vector<Transform*, ObjectAllocator<Transform*>>;
    const ChildList& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name; a "a/b" path walks down the tree.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;

    // Stamps of change: every change to a transform (its pose or its parent) takes the next
    // number of this thread's count. A cache of world poses that kept the stamp it was
    // filled at knows the pose is unchanged while the stamp along the parent chain is.
    std::uint64_t changeStamp() const { return changeStamp_; }
    // The latest stamp of this transform and its parents: what its world pose depends on.
    std::uint64_t chainChangeStamp() const;

private:
    friend class Engine;

    void Touch() {
        changeStamp_ = ++changeCount_;
        ++edits_;
    }
    static inline thread_local std::uint64_t changeCount_ = 0;

    // Brings the world pose below up to date with this transform and its parents: it is
    // worked out again only when one of them changed since, by the same arithmetic, so a
    // pose read from it is the very one the chain gives. Read on the engine's thread only.
    void RefreshWorld() const;

    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    Transform* parent_ = nullptr;
    ChildList children_;
    std::uint64_t changeStamp_ = 0;
    // Edits of this transform itself (pose or parent): unlike the stamps, it never repeats.
    std::uint64_t edits_ = 0;

    // The world pose as last worked out, with what it was worked out from: this transform's
    // edits, its parent and the parent's world version then. Each new pose takes a new version.
    struct World {
        glm::mat4 matrix{1};
        glm::mat4 inverse{1};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        std::uint64_t edits = ~std::uint64_t{0};
        const Transform* parent = nullptr;
        std::uint64_t parentVersion = 0;
        std::uint64_t version = 0;
        // The version the inverse belongs to (worked out only when asked for).
        std::uint64_t inverseVersion = ~std::uint64_t{0};
    };
    mutable World world_;
};

// Euler helpers shared with the tweens and the physics.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat q);

}  // namespace lf
