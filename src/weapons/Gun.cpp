#include "weapons/Gun.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/settings/Settings.h"
#include "state/StoredKeys.h"

using PS = Monitor::PlayerStatus;
using RT = Monitor::ReloadType;

// ---------------------------------------------------------------- creation and start

void Gun::SetUp() {
    rotationTemp_ = transform().localRotation();
    positionTemp = transform().localPosition();
    transform().SetLocalPosition(positionTemp - glm::vec3(0, 1, 0));
    Monitor::fireRate = FireRate;
    Monitor::playerStatus = PS::actived;
}

void Gun::StartStep() {
    // A gun on show (the title's pickup) is not in play.
    if (Monitor::gameStatus == 0) {
        SetGun(engine().Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 0));
        return;
    }
    countBulletFired = 0;
    Monitor::shootFlag = 0;
    shootDelay = 1 / fireRate;
    SetIndicatorFill(0);
    SetGun(engine().Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 0));
    Monitor::displayLowAmmoFlag = 0;
    audiosource = Find<lf::SoundSource>();
    if (lf::Camera* cam = NormalCamera.Get()) fovTemp = cam->fieldOfView;
    if (AmmoIn > 1) AmmoIn = 1;
    anim = Find<lf::Animation>();
    if (lf::Animation* a = anim.Get()) {
        a->alwaysAnimate = true;
        if (lf::AnimationState* idle = (*a)[IdlePose]) idle->speed = 0.75f;
    }
    ShowReloadButton(false);
    if (lf::SceneObject* holder = FPSmain.Get()) holder->transform().SetEulerAngles({0, 180, 0});
    if (lf::Camera* cam = NormalCamera.Get()) cam->farClipPlane = 1000;
    WriteBulletText();
    ShowHud(true);
}

// Until the hub's overlay step switches the HUD by game status, the gun in play shows it.
void Gun::ShowHud(bool show) const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::SceneObject* hud = hub->gameplayInterface.Get()) hud->SetActiveFlag(show);
}

void Gun::OnRemoved() {
    ShowHud(false);
}

void Gun::OnDisabled() {
    // A reload or an alert in progress ends with the gun; leave the dial empty.
    SetIndicatorFill(0);
}

void Gun::SetGun(int n) {
    if (n < 1) n = 1;
    selectedGun = n;
    lf::Settings& s = engine().Get<lf::Settings>();
    Monitor::damagePerShoot = s.GetFloat(StoredKeys::damage_(n));
    reloadDuration = s.GetFloat(StoredKeys::reloadDur(n));
    // A stored rate of 0 gives an endless delay: the gun never fires.
    shootDelay = 1 / s.GetFloat(StoredKeys::fireRate(n));
    actualClipSize = s.GetInt(StoredKeys::clipSize(n));
    actualClipPack = s.GetInt(StoredKeys::clipPack(n));
    clipPrize = s.GetInt(StoredKeys::clipPrize(n));
    bulletsKey_ = StoredKeys::availableBullets(n);
    int total = StoredTotal();
    if (total < actualClipSize) {
        loadedBullets = total;
        remainingBullets = 0;
    } else {
        loadedBullets = actualClipSize;
        remainingBullets = total - actualClipSize;
    }
}

// ---------------------------------------------------------------- frame step

void Gun::FrameStep() {
    PS status = Monitor::playerStatus;
    if (lf::Animation* a = anim.Get()) {
        bool freeze = status == PS::zeroAmmo || status == PS::tempHalt || status == PS::win ||
                      status == PS::deActived;
        if (freeze && a->enabled())
            a->SetEnabled(false);
        else if (!a->enabled() && status == PS::actived)
            a->SetEnabled(true);
    }
    if (Monitor::gameStatus == -1 || Monitor::gameStatus == 0) return;
    if (status == PS::deActived || status == PS::win || status == PS::paused) return;

    if (StoredTotal() <= 0 && Monitor::displayLowAmmoFlag == 0) {
        Monitor::displayLowAmmoFlag = 1;
        StartRoutine(DisplayLowAmmo());
    }
    if (Monitor::reloadType == RT::reloadWithButton) {
        Monitor::reloadType = RT::none;
        ReloadGunWithBullets(RT::reloadWithButton);
    }
    timer += engine().time().frameTime();
    if (lf::Animation* a = anim.Get();
        a && Monitor::shootFlag == 0 && !a->IsPlaying(IdlePose) && !a->IsPlaying(ReloadPose))
        a->CrossFade(IdlePose, 0.5f);
    if (Monitor::shootFlag == 1) Shoot();
    if (!anim || !Active) return;
    StepAnimationStates();
    if (Monitor::isBuyRutimeBulletPressed == 1) BuyBulletsRunTime();
}

void Gun::PhysicsStep() {
    if (!Active) return;
    // From the lowered start the gun rises into place over the first second.
    float f = 4 * engine().time().fixedStep();
    glm::vec3 p = transform().localPosition();
    transform().SetLocalPosition(glm::mix(p, positionTemp + glm::vec3(0, 0.03f, 0), f));
}

// ---------------------------------------------------------------- shooting

void Gun::Shoot() {
    if (Monitor::playerStatus == PS::actived) {
        if (loadedBullets <= 0) {
            Monitor::playerStatus = PS::gunLoading;
            ReloadGunWithBullets(RT::reloadAfterEmptyClip);
        } else {
            if (timer >= shootDelay) {
                timer = 0;
                SetStoredTotal(StoredTotal() - 1);
                loadedBullets -= 1;
                Monitor::bulletUSed += 1;
                countBulletFired += 1;
                WriteBulletText();
                Monitor::activeFlash = 1;
                PlaySound(SoundGunFire);
                if (Bullets && Monitor::playerStatus != PS::gameOver) FireBullet();
                boltout = false;
                if (lf::Animation* a = anim.Get()) a->Play(ShootPose);
                if (Shell && ShellSpawn && Monitor::playerStatus != PS::gameOver) ThrowShell();
            }
            if (loadedBullets <= 0) {
                Monitor::playerStatus = PS::gunLoading;
                ReloadGunWithBullets(RT::reloadAfterEmptyClip);
            }
        }
    }
    if (countBulletFired >= 1 && !ReloadButtonShown() && remainingBullets >= 1 &&
        Monitor::playerStatus != PS::gunLoading)
        ShowReloadButton(true);
}

void Gun::FireBullet() {
    lf::Camera* cam = NormalCamera.Get();
    lf::Engine& e = engine();
    lf::Transform& eye = cam ? cam->transform() : transform();
    glm::vec3 start = eye.position();
    if (cam) {
        const lf::Screen& screen = e.screen();
        start = cam->ScreenToWorld(
            {static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2), 0});
    }
    lf::SceneObject& bullet = e.Spawn(Bullets, start, eye.rotation());
    auto spread = [&] { return static_cast<float>(e.random().Range(-Spread, Spread)); };
    float s1 = spread(), s2 = spread(), s3 = spread();
    glm::vec3 dir = eye.forward() + 0.001f * glm::vec3(s1 + Offset.x, s2 + Offset.y, s3);
    bullet.transform().LookAt(start + dir);
    e.Destroy(bullet, LifeTimeBullet - 1);
}

void Gun::ThrowShell() {
    lf::Engine& e = engine();
    lf::Transform& spawn = *ShellSpawn;
    lf::SceneObject& shell = e.Spawn(Shell, spawn.position(), spawn.rotation());
    if (auto* body = shell.Find<lf::PhysicsBody>()) {
        body->AddForce(2.0f * spawn.right(), lf::ForceMode::Impulse);
        glm::vec3 turn = lf::QuatToEuler(
            glm::quat(glm::vec3(e.random().Range(0.0f, 6.2832f), e.random().Range(0.0f, 6.2832f),
                                e.random().Range(0.0f, 6.2832f))));
        body->AddTorque(10.0f * glm::radians(turn), lf::ForceMode::Impulse);
    }
    e.Destroy(shell, 3);
}

// ---------------------------------------------------------------- reloading

void Gun::ReloadGunWithBullets(RT rType) {
    ShowReloadButton(false);
    Monitor::playerStatus = PS::gunLoading;
    if (remainingBullets <= 0) return;
    if (rType == RT::reloadAfterEmptyClip || rType == RT::reloadWithButton)
        StartRoutine(ReloadEffect_Dur_Type(reloadDuration, rType));
}

lf::Routine Gun::ReloadEffect_Dur_Type(float gunLoadDur, RT rType) {
    gunState = 3;
    if (remainingBullets >= 1) {
        float step = gunLoadDur / 12;
        for (int f = 1; f <= 12; ++f) {
            SetIndicatorFill(static_cast<float>(f) / 12);
            co_await lf::Seconds{step};
        }
        SetIndicatorFill(0);
    }
    Monitor::reloadType = RT::none;
    if (rType == RT::reloadAfterEmptyClip) {
        int needed = actualClipSize - loadedBullets;
        if (remainingBullets < needed) {
            loadedBullets += remainingBullets;
            remainingBullets = 0;
        } else {
            loadedBullets = actualClipSize;
            remainingBullets -= needed;
        }
    } else if (rType == RT::reloadWithButton) {
        loadedBullets = actualClipSize;
        if (remainingBullets < actualClipSize) {
            // A short reserve tops the clip up from the stored total, never past its size.
            int total = StoredTotal();
            loadedBullets = std::min(total, actualClipSize);
            remainingBullets = total - loadedBullets;
        } else {
            remainingBullets = StoredTotal() - loadedBullets;
        }
    }
    countBulletFired = 0;
    if (Monitor::playerStatus != PS::deActived) Monitor::playerStatus = PS::actived;
}

void Gun::Reload() {
    if (gunState != 0) return;
    AmmoIn = 0;
    Clip = 0;
    gunState = 3;
}

void Gun::SetActiveFlag(bool active) {
    Active = active;
    object().SetActiveFlag(active);
    transform().SetLocalPosition(positionTemp - glm::vec3(0, 1, 0));
    if (lf::Camera* cam = NormalCamera.Get()) cam->fieldOfView = fovTemp;
}

// ---------------------------------------------------------------- ammunition

lf::Routine Gun::DisplayLowAmmo() {
    runTimeBullets = 2 * actualClipPack;
    runtimeBulletsAmount = 3 * clipPrize;
    co_await lf::Seconds{0.5};
    if (Monitor::playerStatus == PS::deActived) co_return;
    Monitor::playerStatus = PS::zeroAmmo;
    Monitor::responseHeading = "Low Ammo!";
    Monitor::responseDescription = "You are running out of bullets.\nBuy " +
                                   std::to_string(runTimeBullets) + " bullets for " +
                                   std::to_string(runtimeBulletsAmount);
    Monitor::alertStatus = 8;
}

void Gun::BuyBulletsRunTime() {
    lf::Settings& s = engine().Get<lf::Settings>();
    Monitor::isBuyRutimeBulletPressed = 2;
    s.SetInt(StoredKeys::availableBalance,
             s.GetInt(StoredKeys::availableBalance) + Monitor::outOfAmmoScore);
    Monitor::deductOutOfAmmoScore = Monitor::outOfAmmoScore;
    Monitor::outOfAmmoScore = 0;
    if (s.GetInt(StoredKeys::availableBalance) < runtimeBulletsAmount) {
        Monitor* hub = Monitor::delegateObject.Get();
        if (hub && hub->isShopActive) {
            int pack = Monitor::inAppCashGiven.size() > 1 ? Monitor::inAppCashGiven[1] : 0;
            Monitor::responseHeading = "Purchase  Currency";
            Monitor::responseDescription = "Buy " + std::to_string(pack) + "\t\t  for $ 0.99";
            Monitor::alertStatus = 12;
            Monitor::isBuyRutimeBulletPressed = 0;
        } else {
            Monitor::responseHeading = "Not Enough Cash !";
            Monitor::responseDescription =
                "Don't have enough cash to continue\n\n try to kill more Enemies to get cash.";
            Monitor::alertStatus = 12;
        }
        return;
    }
    SetStoredTotal(runTimeBullets);
    s.SetInt(StoredKeys::availableBalance,
             s.GetInt(StoredKeys::availableBalance) - runtimeBulletsAmount);
    Monitor::score = s.GetInt(StoredKeys::availableBalance);
    loadedBullets = actualClipSize;
    remainingBullets = StoredTotal() - loadedBullets;
    WriteBulletText();
    Monitor::isBuyRutimeBulletPressed = 3;
}

// ---------------------------------------------------------------- the model's clips

void Gun::StepAnimationStates() {
    lf::Animation& a = *anim;
    switch (gunState) {
        case 0:
            if (AmmoIn > 0) break;
            if (Clip < 1) {
                gunState = 3;
                break;
            }
            a.SetClip(BoltPose);
            a.CrossFade(BoltPose, 0.5f);
            gunState = 2;
            PlaySound(SoundBoltStart);
            Clip -= 1;
            break;
        case 2: {
            float t = a[BoltPose] ? a[BoltPose]->normalizedTime() : 1;
            if (t > BoltTime && Shell && ShellSpawn && Monitor::playerStatus != PS::gameOver &&
                !boltout) {
                ThrowShell();
                boltout = true;
            }
            if (t > 0.4f) {
                AmmoIn = 1;
                gunState = 0;
                a.CrossFade(IdlePose, 0.5f);
                PlaySound(SoundBoltEnd);
            }
            break;
        }
        case 3:
            if (lf::AnimationState* r = a["Reload"]) r->speed = 0.45f;
            if (a.HasClip(ReloadPose) && (AmmoPack > 0 || InfinityAmmo)) {
                a.SetClip(ReloadPose);
                a.CrossFade(ReloadPose, 0.2f);
                gunState = 4;
                PlaySound(SoundReloadStart);
            } else {
                gunState = 0;
            }
            break;
        case 4: {
            if (!a.HasClip(ReloadPose)) {
                gunState = 0;
                break;
            }
            if (a.clip() != ReloadPose) a.CrossFade(ReloadPose, 0.2f);
            lf::AnimationState* r = a[ReloadPose];
            if (r->normalizedTime() > 0.45f) {
                StartRoutine(AfterReload());
                if (InfinityAmmo) {
                    Clip = ClipSize;
                } else {
                    Clip = std::min(AmmoPack, ClipSize);
                    AmmoPack = std::max(AmmoPack - ClipSize, 0);
                }
                if (Clip > 0) {
                    a.CrossFade(IdlePose, 0.5f);
                    PlaySound(SoundReloadEnd);
                }
            }
            break;
        }
        default:
            break;
    }
}

lf::Routine Gun::AfterReload() {
    co_await lf::Seconds{0.01};
    gunState = 0;
}

// ---------------------------------------------------------------- hub and HUD

std::string Gun::BulletText() const {
    return "" + std::to_string(loadedBullets) + "/" + std::to_string(remainingBullets);
}

int Gun::StoredTotal() const {
    return engine().Get<lf::Settings>().GetInt(bulletsKey_);
}
void Gun::SetStoredTotal(int total) {
    engine().Get<lf::Settings>().SetInt(bulletsKey_, total);
}

void Gun::WriteBulletText() const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::UiText* text = hub->text_bulletInfo.Get()) text->text = BulletText();
}

void Gun::SetIndicatorFill(float fill) const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::UiImage* dial = hub->image_loadingEffect.Get()) dial->fillAmount = fill;
}

bool Gun::ReloadButtonShown() const {
    Monitor* hub = Monitor::delegateObject.Get();
    lf::UiRawImage* button = hub ? hub->rawImg_ReloadButton.Get() : nullptr;
    return button && button->enabled();
}

void Gun::ShowReloadButton(bool show) const {
    if (Monitor* hub = Monitor::delegateObject.Get())
        if (lf::UiRawImage* button = hub->rawImg_ReloadButton.Get()) button->SetEnabled(show);
}

void Gun::PlaySound(const lf::ClipRef& clip) const {
    if (clip && audiosource) audiosource->PlayOnce(clip);
}
