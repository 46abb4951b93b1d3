/*
 * Starts the object at burst times its placed scale, then has the tweener shrink it almost to
 * nothing over `time`.
 */
#include "weapons/HitFlash.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweener.h"

void HitFlash::Start() {
    glm::vec3 s = transform().localScale();
    transform().SetLocalScale(s * burst);
    engine().Get<lf::Tweener>().ScaleTo(gameObject(), glm::vec3(0.01f),
                                        {.time = time, .ease = lf::Ease::easeInOutSine});
}
