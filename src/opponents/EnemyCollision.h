#pragma once

#include <glm/glm.hpp>

#include "opponents/Vehicle.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

// An enemy's look-ahead: three short rays along its lane every frame. While another
// enemy is close ahead the way is blocked, and the level loop holds the car back. Only a
// car driving up its lane needs it: the level loop switches it off for parked and engaged
// cars, whose flag nothing reads, so they cast no rays.
class EnemyCollision : public lf::Behaviour {
public:
    // The last ray hit, kept as a weak reference so it never dangles.
    struct Hit {
        glm::vec3 point{0};
        float distance = 0;
        lf::Ref<lf::Collider> collider;
    };

    Vehicle* collidedObj = nullptr;  // not used
    glm::vec3 boundSize{0};
    Hit forwadhit;
    // 1: the way ahead is clear; 0: another enemy blocks it.
    int enmActiveFlag = 0;
    // Whether the frame step looks ahead; the flag keeps its last value while it does not.
    bool looking = true;

    void HandleRaycastCollision();

protected:
    void StartStep() override;
    void FrameStep() override;
};
