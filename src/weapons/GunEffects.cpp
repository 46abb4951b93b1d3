/*
 * Plays out what the gun decides: bullets and shells from pools, sounds, poses and HUD widgets.
 * Shoot fires and throws through here, while the gun's FrameStep calls StepAnimationStates to move
 * gunState through rest (0), bolt (2), reload start (3) and reload running (4). The poses run on
 * AmmoIn, Clip and AmmoPack, which are separate from the loadedBullets and remainingBullets shown
 * on the HUD. HUD calls do nothing when the hub or its widget is absent.
 */
#include "weapons/GunEffects.h"

#include <algorithm>

#include "content/WarmStock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/physics/PhysicsBody.h"
#include "state/Monitor.h"
#include "weapons/Gun.h"

using PS = Monitor::PlayerStatus;

GunEffects::GunEffects(Gun& gun) : gun_(gun) {}
GunEffects::~GunEffects() = default;

void GunEffects::StockPools() {
    Gun& g = gun_;
    lf::Engine& e = g.engine();
    if (g.Bullets) {
        // An existing pool is kept, so a second call stocks the same one; FireBullet makes the
        // pool itself if there is none yet.
        if (!bullets_) bullets_ = std::make_unique<BulletPool>(e, g.Bullets);
        bullets_->Stock(WarmStock::kBullets, WarmStock::kDustHits, WarmStock::kSparkHits);
    }
    if (g.Shell && g.ShellSpawn) {
        if (!shells_) shells_ = std::make_unique<ShellPool>(e, g.Shell);
        shells_->Stock(WarmStock::kShells);
    }
}

void GunEffects::FireBullet() {
    Gun& g = gun_;
    lf::Camera* cam = g.NormalCamera.Get();
    lf::Engine& e = g.engine();
    lf::Transform& eye = cam ? cam->transform() : g.transform();
    glm::vec3 start = eye.position();
    if (cam) {
        const lf::Screen& screen = e.screen();
        // A 1920 by 1080 screen aims from pixel (960, 540); without a camera the gun's own
        // position serves.
        start = cam->ScreenToWorld(
            {static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2), 0});
    }
    if (!bullets_) bullets_ = std::make_unique<BulletPool>(e, g.Bullets);
    lf::SceneObject& bullet = bullets_->Fire(start, eye.rotation());
    auto spread = [&] { return static_cast<float>(e.random().Range(-g.Spread, g.Spread)); };
    // Drawn in separate declarators, so the order of the random numbers is fixed; as arguments of
    // the constructor call below it would be unspecified.
    float s1 = spread(), s2 = spread(), s3 = spread();
    // The 0.001 scale makes a spread of 20 shift each axis by at most 0.02, roughly one degree.
    // The shift is along world axes, not the camera's.
    glm::vec3 dir = eye.forward() + 0.001f * glm::vec3(s1 + g.Offset.x, s2 + g.Offset.y, s3);
    bullet.transform().LookAt(start + dir);
    e.Destroy(bullet, g.LifeTimeBullet - 1);
}

void GunEffects::ThrowShell() {
    lf::Engine& e = gun_.engine();
    // Callers check Shell and ShellSpawn first, since the spawn point is dereferenced here without
    // a test.
    lf::Transform& spawn = *gun_.ShellSpawn;
    if (!shells_) shells_ = std::make_unique<ShellPool>(e, gun_.Shell);
    lf::SceneObject& shell = shells_->Spawn(spawn.position(), spawn.rotation());
    if (auto* body = shell.Find<lf::PhysicsBody>()) {
        body->AddForce(2.0f * spawn.right(), lf::ForceMode::Impulse);
        glm::vec3 turn = lf::QuatToEuler(
            glm::quat(glm::vec3(e.random().Range(0.0f, 6.2832f), e.random().Range(0.0f, 6.2832f),
                                e.random().Range(0.0f, 6.2832f))));
        body->AddTorque(10.0f * glm::radians(turn), lf::ForceMode::Impulse);
    }
    e.Destroy(shell, 3);
}

void GunEffects::PlaySound(const lf::ClipRef& clip) const {
    if (clip && gun_.audiosource) gun_.audiosource->PlayOnce(clip);
}

// The caller must have checked anim, which is dereferenced at once. A reload that begins with
// AmmoIn at 0 goes through states 3, 4, 0 and 2 and back to 0.
void GunEffects::StepAnimationStates() {
    Gun& g = gun_;
    lf::Animation& a = *g.anim;
    switch (g.gunState) {
        case 0:
            if (g.AmmoIn > 0) break;
            if (g.Clip < 1) {
                g.gunState = 3;
                break;
            }
            a.SetClip(g.BoltPose);
            a.CrossFade(g.BoltPose, 0.5f);
            g.gunState = 2;
            PlaySound(g.SoundBoltStart);
            g.Clip -= 1;
            break;
        case 2: {
            // A missing bolt pose counts as finished, so the state can't get stuck here.
            float t = a[g.BoltPose] ? a[g.BoltPose]->normalizedTime() : 1;
            // Tested before the end of the pose below, so a long frame that passes both 0.35 and
            // 0.4 still throws its shell. boltout then blocks a second one until Shoot clears it.
            if (t > g.BoltTime && g.Shell && g.ShellSpawn &&
                Monitor::playerStatus != PS::gameOver && !g.boltout) {
                ThrowShell();
                g.boltout = true;
            }
            if (t > 0.4f) {
                g.AmmoIn = 1;
                g.gunState = 0;
                a.CrossFade(g.IdlePose, 0.5f);
                PlaySound(g.SoundBoltEnd);
            }
            break;
        }
        case 3:
            if (lf::AnimationState* r = a["Reload"]) r->speed = 0.45f;
            if (a.HasClip(g.ReloadPose) && (g.AmmoPack > 0 || g.InfinityAmmo)) {
                a.SetClip(g.ReloadPose);
                a.CrossFade(g.ReloadPose, 0.2f);
                g.gunState = 4;
                PlaySound(g.SoundReloadStart);
            } else {
                g.gunState = 0;
            }
            break;
        case 4: {
            if (!a.HasClip(g.ReloadPose)) {
                g.gunState = 0;
                break;
            }
            if (a.clip() != g.ReloadPose) a.CrossFade(g.ReloadPose, 0.2f);
            lf::AnimationState* r = a[g.ReloadPose];
            if (r->normalizedTime() > 0.45f) {
                g.StartRoutine(g.AfterReload());
                if (g.InfinityAmmo) {
                    g.Clip = g.ClipSize;
                } else {
                    // The clip is taken before the pack is reduced. With a pack of 90 and a clip
                    // size of 50, the first reload gives 50 and leaves 40, the next gives 40 and
                    // leaves 0.
                    g.Clip = std::min(g.AmmoPack, g.ClipSize);
                    g.AmmoPack = std::max(g.AmmoPack - g.ClipSize, 0);
                }
                if (g.Clip > 0) {
                    a.CrossFade(g.IdlePose, 0.5f);
                    PlaySound(g.SoundReloadEnd);
                }
            }
            break;
        }
        default:
            break;
    }
}

void GunEffects::WriteBulletText() const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::UiText* text = hub->text_bulletInfo.Get()) text->text = gun_.BulletText();
}

void GunEffects::SetIndicatorFill(float fill) const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::UiImage* dial = hub->image_loadingEffect.Get()) dial->fillAmount = fill;
}

bool GunEffects::ReloadButtonShown() const {
    Monitor* hub = Monitor::delegateObject.Get();
    lf::UiRawImage* button = hub ? hub->rawImg_ReloadButton.Get() : nullptr;
    // A missing hub or button counts as hidden.
    return button && button->enabled();
}

void GunEffects::ShowReloadButton(bool show) const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::UiRawImage* button = hub->rawImg_ReloadButton.Get()) button->SetEnabled(show);
}

// Until the hub's overlay step switches the HUD by game status, the gun in play shows it.
void GunEffects::ShowHud(bool show) const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::SceneObject* hud = hub->gameplayInterface.Get()) hud->SetActiveFlag(show);
}
