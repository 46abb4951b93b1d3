/*
 * Multiplies the object's scale by `burst` in one jump, then has the tweener ease it down to
 * almost nothing over `time` seconds.
 */
#include "effects/HitFlash.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweener.h"

void HitFlash::StartStep() {
    glm::vec3 s = transform().localScale();
    transform().SetLocalScale(s * burst);
    engine().Get<lf::Tweener>().ScaleTo(object(), glm::vec3(0.01f),
                                        {.time = time, .ease = lf::Ease::easeInOutSine});
}
