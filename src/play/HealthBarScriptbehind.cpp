/*
 * Works out at start how far the bar must drain for the front bar's healthDamage, then a routine
 * takes it there in timed steps. StartStep has to run first, since it sets the routine's step,
 * delay and floor.
 */
#include "play/HealthBarScriptbehind.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "play/HealthBarScript.h"

void HealthBarScriptbehind::StartStep() {
    object().layer = kBarLayer;
    if (HealthBarScript* front = frontHealthBarScript.Get()) healthDamage = front->healthDamage;
    const float scale = transform().localScale().x;
    // With scale 1 and healthDamage 30 the floor is 0.7.
    temp = scale - healthDamage * (scale / 10) / 10;
    // Half of Xscl, so a centred bar one unit wide keeps its left end in place.
    Xpos = damageSpeed * 0.5f / 100;
    Xscl = damageSpeed / 100;
    tempTime = damageSpeed * 1e-4f;
    counter = scale;
    Log(std::to_string(Xscl));
}

lf::Routine HealthBarScriptbehind::DecreasingHealthBarInstant() {
    // A step of zero would never get below `temp`.
    while (Xscl > 0 && counter >= temp && transform().localScale().x >= 0) {
        co_await lf::Seconds{tempTime};
        transform().Translate({-Xpos, 0, 0});
        glm::vec3 scale = transform().localScale();
        scale.x -= Xscl;
        transform().SetLocalScale(scale);
        counter = scale.x;
    }
    if (counter < temp) {
        Log("print");
        length = false;
    }
}
