/*
 * Turns the static flags of Monitor into shots, reloads, a low-ammunition alert and bullet
 * purchases, frame by frame. StartStep loads the selected gun's numbers; FrameStep then calls
 * Shoot while the fire flag is 1 and serves reload and purchase requests. Player status is the
 * lock between them: a reload sets gunLoading, which stops Shoot from firing, and the reload
 * routine sets actived again after the refill. The magazine object writes its results into Gun's
 * own fields, which the effects object reads for the HUD.
 */
#include "weapons/Gun.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/settings/Settings.h"
#include "state/HubCodes.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"

using PS = Monitor::PlayerStatus;
using RT = Monitor::ReloadType;

// ---------------------------------------------------------------- creation and start

void Gun::SetUp() {
    rotationTemp_ = transform().localRotation();
    positionTemp = transform().localPosition();
    // The rest position is saved before the gun is lowered, because PhysicsStep uses it as the
    // target to rise to.
    transform().SetLocalPosition(positionTemp - glm::vec3(0, 1, 0));
    Monitor::fireRate = FireRate;
    Monitor::playerStatus = PS::actived;
}

void Gun::StartStep() {
    // A gun on show (the title's pickup) is not in play.
    if (Monitor::gameStatus == GameStatus::menu) {
        SetGun(engine().Get<lf::Settings>().GetInt(StoredKeys::selectedGun, 0));
        return;
    }
    countBulletFired = 0;
    Monitor::shootFlag = 0;
    shootDelay = 1 / fireRate;
    effects_.SetIndicatorFill(0);
    // Loading the gun replaces the shootDelay set above with one from the stored rate, and fills
    // the counts that WriteBulletText shows further down.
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
    effects_.ShowReloadButton(false);
    if (lf::SceneObject* holder = FPSmain.Get()) holder->transform().SetEulerAngles({0, 180, 0});
    if (lf::Camera* cam = NormalCamera.Get()) cam->farClipPlane = 1000;
    effects_.WriteBulletText();
    effects_.ShowHud(true);
    effects_.StockPools();
}

void Gun::OnRemoved() {
    effects_.ShowHud(false);
}

void Gun::OnDisabled() {
    // A reload or an alert in progress ends with the gun; leave the dial empty.
    effects_.SetIndicatorFill(0);
}

// Numbers below 1 become gun 1, so the default of 0 for a missing setting still selects a gun.
void Gun::SetGun(int n) {
    if (n < 1) n = 1;
    selectedGun = n;
    magazine_.Load(n);
}

// ---------------------------------------------------------------- frame step

void Gun::FrameStep() {
    PS status = Monitor::playerStatus;
    if (lf::Animation* a = anim.Get()) {
        // Only actived switches the animation back on, so a reload's gunLoading leaves it as it
        // was.
        bool freeze = status == PS::zeroAmmo || status == PS::tempHalt || status == PS::win ||
                      status == PS::deActived;
        if (freeze && a->enabled())
            a->SetEnabled(false);
        else if (!a->enabled() && status == PS::actived)
            a->SetEnabled(true);
    }
    if (Monitor::gameStatus == GameStatus::ending || Monitor::gameStatus == GameStatus::menu)
        return;
    if (status == PS::deActived || status == PS::win || status == PS::paused) return;

    // The flag is raised before the routine starts, so the frames during its half-second wait
    // don't start it again.
    if (magazine_.StoredTotal() <= 0 && Monitor::displayLowAmmoFlag == 0) {
        Monitor::displayLowAmmoFlag = 1;
        StartRoutine(DisplayLowAmmo());
    }
    if (Monitor::reloadType == RT::reloadWithButton) {
        Monitor::reloadType = RT::none;
        ReloadGunWithBullets(RT::reloadWithButton);
    }
    // The returns above keep this timer still while the player is paused.
    timer += engine().time().frameTime();
    if (lf::Animation* a = anim.Get();
        a && Monitor::shootFlag == 0 && !a->IsPlaying(IdlePose) && !a->IsPlaying(ReloadPose))
        a->CrossFade(IdlePose, 0.5f);
    if (Monitor::shootFlag == 1) Shoot();
    if (!anim || !Active) return;
    effects_.StepAnimationStates();
    if (Monitor::isBuyRutimeBulletPressed == BulletPurchase::requested) BuyBulletsRunTime();
}

void Gun::PhysicsStep() {
    if (!Active) return;
    // From the lowered start the gun rises into place over the first second.
    float f = 4 * engine().time().fixedStep();
    // Each step closes a fixed share of the remaining gap, so the rise slows as it nears the
    // target. With a 0.02 s step f is 0.08, and the first step covers 0.08 of 1.03 units, about
    // 0.082.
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
            // The timer restarts from 0 and drops any excess, so at most one bullet leaves per
            // call. With a delay of 0.1 s and frames of 0.016 s, a shot comes every seventh frame,
            // at 0.112 s.
            if (timer >= shootDelay) {
                timer = 0;
                magazine_.Spend();
                Monitor::bulletUSed += 1;
                countBulletFired += 1;
                effects_.WriteBulletText();
                // A request to MuzzleFlashAnimate, which sets it to 2 when it shows the flash.
                Monitor::activeFlash = 1;
                effects_.PlaySound(SoundGunFire);
                if (Bullets && Monitor::playerStatus != PS::gameOver) effects_.FireBullet();
                boltout = false;
                if (lf::Animation* a = anim.Get()) a->Play(ShootPose);
                if (Shell && ShellSpawn && Monitor::playerStatus != PS::gameOver)
                    effects_.ThrowShell();
            }
            if (loadedBullets <= 0) {
                Monitor::playerStatus = PS::gunLoading;
                ReloadGunWithBullets(RT::reloadAfterEmptyClip);
            }
        }
    }
    if (countBulletFired >= 1 && !effects_.ReloadButtonShown() && remainingBullets >= 1 &&
        Monitor::playerStatus != PS::gunLoading)
        effects_.ShowReloadButton(true);
}

// ---------------------------------------------------------------- reloading

void Gun::ReloadGunWithBullets(RT rType) {
    effects_.ShowReloadButton(false);
    Monitor::playerStatus = PS::gunLoading;
    // With an empty reserve no routine starts and the status stays gunLoading. If the clip is
    // empty too, the stored total has run out and FrameStep raises the alert instead.
    if (remainingBullets <= 0) return;
    if (rType == RT::reloadAfterEmptyClip || rType == RT::reloadWithButton)
        StartRoutine(ReloadEffect_Dur_Type(reloadDuration, rType));
}

lf::Routine Gun::ReloadEffect_Dur_Type(float gunLoadDur, RT rType) {
    gunState = 3;
    if (remainingBullets >= 1) {
        // A duration of 2.4 s gives twelve waits of 0.2 s, with the dial going from 1/12 to full.
        float step = gunLoadDur / 12;
        for (int f = 1; f <= 12; ++f) {
            effects_.SetIndicatorFill(static_cast<float>(f) / 12);
            co_await lf::Seconds{step};
        }
        effects_.SetIndicatorFill(0);
    }
    Monitor::reloadType = RT::none;
    if (rType == RT::reloadAfterEmptyClip)
        magazine_.RefillAfterEmptyClip();
    else if (rType == RT::reloadWithButton)
        magazine_.RefillWithButton();
    countBulletFired = 0;
    // A player deactivated during the wait must stay so; every other status becomes actived and
    // shooting can resume.
    if (Monitor::playerStatus != PS::deActived) Monitor::playerStatus = PS::actived;
}

// Works only from rest. With AmmoIn at 0 the reload pose is followed by the bolt pose, which puts
// AmmoIn back to 1.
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
    // The offer is kept in fields because BuyBulletsRunTime charges and delivers the same figures.
    // A pack of 90 at a price of 15 makes 180 bullets for 45.
    runTimeBullets = Saturating::Mul(2, actualClipPack);
    runtimeBulletsAmount = Saturating::Mul(3, clipPrize);
    co_await lf::Seconds{0.5};
    // The player may have been deactivated during the wait, and the alert must not replace that
    // status.
    if (Monitor::playerStatus == PS::deActived) co_return;
    Monitor::playerStatus = PS::zeroAmmo;
    Monitor::responseHeading = "Low Ammo!";
    Monitor::responseDescription = "You are running out of bullets.\nBuy " +
                                   std::to_string(runTimeBullets) + " bullets for " +
                                   std::to_string(runtimeBulletsAmount);
    Monitor::alertStatus = AlertStatus::lowAmmo;
}

void Gun::BuyBulletsRunTime() {
    lf::Settings& s = engine().Get<lf::Settings>();
    // Leaving the requested state at once keeps FrameStep from serving the same request again next
    // frame.
    Monitor::isBuyRutimeBulletPressed = BulletPurchase::underWay;
    // The score is banked before the price check and stays banked if the purchase fails. A balance
    // of 30 with a score of 20 becomes 50, which pays a price of 45 and leaves 5.
    s.SetInt(StoredKeys::availableBalance,
             Saturating::Count(s.GetInt(StoredKeys::availableBalance), Monitor::outOfAmmoScore));
    Monitor::deductOutOfAmmoScore = Monitor::outOfAmmoScore;
    Monitor::outOfAmmoScore = 0;
    if (s.GetInt(StoredKeys::availableBalance) < runtimeBulletsAmount) {
        Monitor* hub = Monitor::delegateObject.Get();
        if (hub && hub->isShopActive) {
            int pack = Monitor::inAppCashGiven.size() > 1 ? Monitor::inAppCashGiven[1] : 0;
            Monitor::responseHeading = "Purchase  Currency";
            Monitor::responseDescription = "Buy " + std::to_string(pack) + "\t\t  for $ 0.99";
            Monitor::alertStatus = AlertStatus::notEnoughCash;
            Monitor::isBuyRutimeBulletPressed = BulletPurchase::idle;
        } else {
            Monitor::responseHeading = "Not Enough Cash !";
            Monitor::responseDescription =
                "Don't have enough cash to continue\n\n try to kill more Enemies to get cash.";
            Monitor::alertStatus = AlertStatus::notEnoughCash;
        }
        return;
    }
    magazine_.SetStoredTotal(runTimeBullets);
    s.SetInt(StoredKeys::availableBalance, Saturating::Count(s.GetInt(StoredKeys::availableBalance),
                                                             -std::int64_t{runtimeBulletsAmount}));
    Monitor::score = s.GetInt(StoredKeys::availableBalance);
    loadedBullets = actualClipSize;
    remainingBullets = Saturating::Sub(magazine_.StoredTotal(), loadedBullets);
    effects_.WriteBulletText();
    Monitor::isBuyRutimeBulletPressed = BulletPurchase::bought;
}

// ---------------------------------------------------------------- the model's clips

lf::Routine Gun::AfterReload() {
    co_await lf::Seconds{0.01};
    gunState = 0;
}

// ---------------------------------------------------------------- hub and HUD

std::string Gun::BulletText() const {
    return "" + std::to_string(loadedBullets) + "/" + std::to_string(remainingBullets);
}
