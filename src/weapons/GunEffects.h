#pragma once

#include <memory>

#include "platform/audio/SoundClip.h"
#include "weapons/BulletPool.h"
#include "weapons/ShellPool.h"

class Gun;

// What a shot shows and sounds like: the bullet object and the thrown shell (each from a
// pool of its own, made once and used again), the gun's sounds,
// the model's clips (bolt and reload poses) and the HUD's bullet text, reload dial and
// reload button.
class GunEffects {
public:
    explicit GunEffects(Gun& gun);
    ~GunEffects();

    // Makes the gun's bullets, shells and hit effects ahead of play.
    void StockPools();
    void FireBullet();
    void ThrowShell();
    void PlaySound(const lf::ClipRef& clip) const;
    // One step of the model's bolt and reload poses.
    void StepAnimationStates();

    void WriteBulletText() const;
    void SetIndicatorFill(float fill) const;
    bool ReloadButtonShown() const;
    void ShowReloadButton(bool show) const;
    void ShowHud(bool show) const;

    // Made with the first shot, from the gun's templates.
    BulletPool* bullets() const { return bullets_.get(); }
    ShellPool* shells() const { return shells_.get(); }

private:
    Gun& gun_;
    std::unique_ptr<BulletPool> bullets_;
    std::unique_ptr<ShellPool> shells_;
};
