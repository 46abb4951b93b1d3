#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactPoint.h"

namespace lf {

class Collider;

// One report of a fixed step, waiting to be sent to the behaviours of both objects.
struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

    Kind kind = Kind::TriggerEnter;
    Ref<Collider> a;
    Ref<Collider> b;
    // A collider that left the world: only its partner `b` hears of it.
    bool onlyB = false;
    glm::vec3 velocityA{0};
    glm::vec3 velocityB{0};
    // Normals point from b toward a.
    std::array<ContactPoint, Collision::kMaxContacts> contacts{};
    std::size_t contactCount = 0;
};

}  // namespace lf
