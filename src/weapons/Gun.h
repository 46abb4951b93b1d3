#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/animation/Animation.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "state/Monitor.h"
#include "weapons/GunEffects.h"
#include "weapons/GunMagazine.h"

class AS_Bullet;

// The gun model on the player's vehicle: fires while the fire flag is held (one bullet per
// shot, at the gun's rate), reloads with a 12-step indicator, raises the low-ammunition alert
// and sells bullets during play. Its stats and bullets are its GunMagazine's; bullets,
// shells, sounds, the model's clips and the HUD are its GunEffects'.
class Gun : public lf::Behaviour {
public:
    // --- scene values and state, in declared order
    bool Active = true;
    lf::Template Bullets;
    float LifeTimeBullet = 5;
    lf::Template Shell;
    lf::Ref<lf::Transform> ShellSpawn;
    lf::Ref<lf::Camera> NormalCamera;
    float FireRate = 0.08f;
    glm::vec2 Offset{0};
    float BoltTime = 0.35f;
    lf::ClipRef SoundGunFire, SoundBoltEnd, SoundBoltStart, SoundReloadStart, SoundReloadEnd;
    bool InfinityAmmo = true;
    int Spread = 0;
    int Clip = 50;
    int ClipSize = 50;
    int AmmoIn = 1;
    int AmmoPack = 90;
    std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
    lf::Ref<lf::SceneObject> FPSmain;
    float fireRate = 2.5f;
    int clipPrize = 15;
    int loadedBullets = 0;
    int remainingBullets = 0;
    float reloadDuration = 0;
    float timer = 0;
    float shootDelay = 0;
    int actualClipSize = 0;
    int actualClipPack = 0;
    int selectedGun = 0;
    int runTimeBullets = 0;
    int runtimeBulletsAmount = 0;
    int countBulletFired = 0;
    int gunState = 0;
    bool boltout = false;
    lf::Ref<lf::SoundSource> audiosource;
    lf::Ref<lf::Animation> anim;
    float fovTemp = 0;
    glm::vec3 positionTemp{0};

    void SetGun(int gunNumber);
    void Shoot();
    void ReloadGunWithBullets(Monitor::ReloadType rType);
    void BuyBulletsRunTime();
    lf::Routine DisplayLowAmmo();
    lf::Routine ReloadEffect_Dur_Type(float gunLoadDur, Monitor::ReloadType rType);
    lf::Routine AfterReload();
    // Offered to the scene; nothing in play calls them.
    void Reload();
    void OffsetAdjust(glm::vec2 adj) { Offset += adj; }
    void SetActiveFlag(bool active);

    // "" + loaded + "/" + reserve, as the HUD shows it.
    std::string BulletText() const;

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void OnDisabled() override;
    void OnRemoved() override;

private:
    GunMagazine magazine_{*this};
    GunEffects effects_{*this};
    glm::quat rotationTemp_{1, 0, 0, 0};
};
