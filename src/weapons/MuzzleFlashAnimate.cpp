#include "weapons/MuzzleFlashAnimate.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameStatics.h"
#include "state/Monitor.h"
#include "weapons/FireBullets.h"
#include "weapons/Gun.h"

void MuzzleFlashAnimate::SetUp() {
    delegateObj = this;
    // The flash is built of several pieces (a core and its fins); every one of them is the
    // flash, or the pieces left out stay lit on the muzzle between shots.
    renderers_.clear();
    for (lf::MeshDrawer* r : object().FindAllInChildren<lf::MeshDrawer>(true))
        renderers_.emplace_back(*r);
}

void MuzzleFlashAnimate::StartStep() {
    actualScale = transform().localScale();
    effectsDisplayTime = 0.5f;
    // The gun this flash sits on, when there is one: every gun model of the vehicle wakes
    // with the level and copies its rate to the hub, so the hub holds the last one's.
    Gun* gun = object().FindInParents<Gun>();
    shootDelay = gun ? gun->FireRate : Monitor::fireRate;
    Show(false);
}

bool MuzzleFlashAnimate::shown() const {
    for (const lf::Ref<lf::MeshDrawer>& r : renderers_)
        if (r && r->enabled()) return true;
    return false;
}

void MuzzleFlashAnimate::Show(bool show) {
    for (const lf::Ref<lf::MeshDrawer>& r : renderers_)
        if (lf::MeshDrawer* renderer = r.Get()) renderer->SetEnabled(show);
}

void MuzzleFlashAnimate::DisableEffects() {
    timer = 0;
    Show(false);
}

void MuzzleFlashAnimate::FrameStep() {
    lf::Random& random = engine().random();
    transform().SetLocalScale({actualScale.x, random.Range(actualScale.y, 1.5f * actualScale.y),
                               random.Range(actualScale.z, 2 * actualScale.z)});
    glm::vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, random.Range(0.0f, 30.0f)});
    if (Monitor::activeFlash == 1 && !shown()) {
        Show(true);
        Monitor::activeFlash = 2;
        // The flash's time counts from its shot, so every shot shows it for the same while.
        timer = 0;
    }
    if (FireBullets::isFired == 0 && shown()) Show(false);
    timer += engine().time().frameTime();
    if (timer >= shootDelay * effectsDisplayTime) DisableEffects();
}

namespace {
[[maybe_unused]] const bool kMuzzleFlashAnimateListed = GameStatics::Register(
    SharedFields("MuzzleFlashAnimate").Add(SHARED(MuzzleFlashAnimate, delegateObj)));
}  // namespace
