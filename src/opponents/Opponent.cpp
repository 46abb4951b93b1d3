#include "opponents/Opponent.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/settings/Settings.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"

void Opponent::setFullHealth() {
    actualHealth = fullHealth;
    currHealth = fullHealth;
}

void Opponent::SetUp() {
    setFullHealth();
}

void Opponent::StartStep() {
    // The stored gun scales what an enemy is worth; no stored gun means no reward.
    score = Saturating::Count(
        0, Saturating::Mul(score, engine().Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 0)));
}
