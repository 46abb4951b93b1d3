/*
 * Shrinks a bar along x, either by a share of its present length or in one uninterrupted loop
 * whose step, shift and floor come from public fields.
 */
#include "play/HealthBarScript.h"

#include "platform/core/Transform.h"
#include "state/Monitor.h"

void HealthBarScript::StartStep() {
    Damage = Monitor::damagePerShoot;
}

void HealthBarScript::DecreasingBar() {
    // The cut is proportional: a bar of length 1 goes to 0.8, then 0.64.
    glm::vec3 scale = transform().localScale();
    scale.x -= scale.x / 5;
    transform().SetLocalScale(scale);
}

void HealthBarScript::DecreasingHealthBar() {
    // Each pass takes Xscl off, so only a positive step ever gets below `temp`.
    while (Xscl > 0 && counter >= temp && transform().localScale().x >= 0) {
        transform().Translate({-Xpos, 0, 0});
        glm::vec3 scale = transform().localScale();
        scale.x -= Xscl;
        transform().SetLocalScale(scale);
        counter = scale.x;
    }
    if (length) {
        Log("print");
        counter = 0;
        length = false;
    }
}
