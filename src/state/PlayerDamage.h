#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// What the enemies can do to the player's vehicle: a ram hurts it, a kill close by shakes
// it. The vehicle's health (PlayerHealth) is the one behaviour of this kind.
class PlayerDamage : public lf::Behaviour {
public:
    // The player's vehicle in play, if any.
    static inline lf::Ref<PlayerDamage> inPlay;

    // A timed routine: callers start it and do not wait for it.
    virtual lf::Routine ReduceHealth(float damage) = 0;
    // Shakes this object's rotation for 0.75 s, unless it is already busy shaking.
    virtual lf::Routine ShakeEffect(glm::vec3 _value) = 0;
    // The same shake without a routine of its own, for the shake of every kill: it costs
    // no routine frame.
    virtual void Shake(glm::vec3 _value) = 0;
};
