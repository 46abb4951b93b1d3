#include "weapons/WobbleEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweener.h"

void WobbleEffect::SetUp() {
    dur = 0.5f;
    wobbleAmount = 0.01f;
}

// The targets are absolute scales, whatever the object's own scale was.
void WobbleEffect::scaleOut() {
    float a = wobbleAmount;
    engine().Get<lf::Tweener>().ScaleTo(
        object(), {-a, a, -a},
        {.time = dur, .ease = lf::Ease::easeInOutSine, .onComplete = [this] { scaleIn(); }});
}

void WobbleEffect::scaleIn() {
    float a = wobbleAmount;
    engine().Get<lf::Tweener>().ScaleTo(
        object(), {a, -a, a},
        {.time = dur, .ease = lf::Ease::easeInOutSine, .onComplete = [this] { scaleOut(); }});
}
