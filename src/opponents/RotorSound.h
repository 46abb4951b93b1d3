#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"

// The rotor's chop while a helicopter is out on the road: loudest beside the player's
// vehicle, fading with distance, silent once it is parked off the road, while the level is
// not being played, or when the enemies' sound is switched off.
class RotorSound : public lf::Behaviour {
public:
    lf::ClipRef clip;
    float loudest = 0.35f;

    // How loud the loop plays for a helicopter at `z` (the player stands at z 210).
    static float VolumeAt(float z, float loudest);

protected:
    void StartStep() override;
    void FrameStep() override;

private:
    bool muted_ = false;
};
