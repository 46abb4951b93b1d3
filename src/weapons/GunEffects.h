#pragma once

#include "platform/audio/SoundClip.h"

class Gun;

// What a shot shows and sounds like: the bullet object, the thrown shell, the gun's sounds,
// the model's clips (bolt and reload poses) and the HUD's bullet text, reload dial and
// reload button.
class GunEffects {
public:
    explicit GunEffects(Gun& gun) : gun_(gun) {}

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

private:
    Gun& gun_;
};
