#include "weapons/WobbleEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweener.h"

void WobbleEffect::Awake() {
    dur = 0.5f;
    wobbleAmount = 0.01f;
}

// The targets are absolute scales, whatever the object's own scale was.
void WobbleEffect::scaleOut() {
    float a = wobbleAmount;
    engine().Get<lf::Tweener>().ScaleTo(
        gameObject(), {-a, a, -a},
        {.time = dur, .ease = lf::Ease::easeInOutSine, .onComplete = [this] { scaleIn(); }});
}

void WobbleEffect::scaleIn() {
    float a = wobbleAmount;
    engine().Get<lf::Tweener>().ScaleTo(
        gameObject(), {a, -a, a},
        {.time = dur, .ease = lf::Ease::easeInOutSine, .onComplete = [this] { scaleOut(); }});
}
