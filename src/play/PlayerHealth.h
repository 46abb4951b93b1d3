#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The health of the player's vehicle. Enemies that ram the vehicle start ReduceHealth
// with their damage; the HUD's health bar shows healthFraction.
//
// For now a ram only takes health off: the red flash, the shake and the death that
// loses the level belong to the same routine and come with the combat work.
class PlayerHealth : public lf::Behaviour {
public:
    float fullHealth = 100;
    lf::Prefab healthBlinkerPrefab;
    lf::Prefab deadEffect;
    lf::Ref<lf::GameObject> healthBlinker;
    float healthFraction = 0;
    float currentHealth = 0;
    static inline lf::Ref<PlayerHealth> delegateObj;

    // A timed routine: callers start it and do not wait for it.
    lf::Routine ReduceHealth(float damage);

    static void ResetStatics();
    static nlohmann::ordered_json DumpStatics();

protected:
    void Awake() override;
    void Start() override;
};
