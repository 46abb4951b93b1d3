#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <glm/glm.hpp>

#include "platform/physics/ContactPoint.h"

namespace lf {

class Collider;
class SceneObject;
class PhysicsBody;

// What OnImpact hears about the collider it ran into. The pointers are valid for the
// duration of the report; keep a Ref to hold on to any of them.
struct Collision {
    static constexpr std::size_t kMaxContacts = 4;

    Collider* collider = nullptr;        // the other collider
    SceneObject* object = nullptr;       // its object
    PhysicsBody* physicsBody = nullptr;  // its body, if it has one
    Collider* thisCollider = nullptr;    // the receiving object's collider that was hit
    // This object's velocity minus the other's, just before they met.
    glm::vec3 relativeVelocity{0};
    std::array<ContactPoint, kMaxContacts> contacts{};
    std::size_t contactCount = 0;

    std::span<const ContactPoint> contactPoints() const { return {contacts.data(), contactCount}; }
};

}  // namespace lf
