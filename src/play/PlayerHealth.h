#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "state/PlayerDamage.h"

// The health of the player's vehicle. Enemies that ram the vehicle start ReduceHealth
// with their damage: each hit flashes the screen red and shakes the vehicle; the hit that
// uses the health up plays the death and loses the level. The HUD's health bar shows
// healthFraction.
class PlayerHealth : public PlayerDamage {
public:
    float fullHealth = 100;
    lf::Template healthBlinkerPrefab;
    lf::Template deadEffect;
    lf::Ref<lf::SceneObject> healthBlinker;
    float healthFraction = 0;
    float currentHealth = 0;
    static inline lf::Ref<PlayerHealth> delegateObj;

    lf::Routine ReduceHealth(float damage) override;
    lf::Routine ShakeEffect(glm::vec3 _value) override;
    // The same shake without a routine of its own: the tween's end sets the vehicle straight.
    void Shake(glm::vec3 _value) override;
    void ResetAngles();

    // The restart price shown after losing `level`: one price per group of four levels.
    static int RestartPriceOf(int level);

protected:
    void SetUp() override;
    void StartStep() override;
};
