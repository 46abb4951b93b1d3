#include "play/PlayerHealth.h"

#include "state/StatDump.h"

void PlayerHealth::Awake() {
    delegateObj = this;
}

void PlayerHealth::Start() {
    currentHealth = fullHealth;
    healthFraction = fullHealth / fullHealth;
}

lf::Routine PlayerHealth::ReduceHealth(float damage) {
    currentHealth -= damage;
    // Health used up reads as an empty bar, never a negative one.
    healthFraction = currentHealth <= 0 ? 0 : currentHealth / fullHealth;
    co_return;
}

void PlayerHealth::ResetStatics() {
    delegateObj = nullptr;
}

nlohmann::ordered_json PlayerHealth::DumpStatics() {
    StatDump d;
    d.Add("delegateObj", delegateObj);
    if (PlayerHealth* live = delegateObj.Get()) {
        d.Add("currentHealth", live->currentHealth);
        d.Add("healthFraction", live->healthFraction);
    }
    return d.Take();
}
