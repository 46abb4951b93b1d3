#pragma once

#include <glm/glm.hpp>

#include "effects/StreakHead.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A bullet's glowing streak, trailing back from its head. It grows out of the muzzle as the
// bullet flies, up to its full length, so it never reaches back past the gun. When the bullet
// hits, the streak is drawn on for a blink between the muzzle side and the hit point, so even
// a shot that lands within its first stretch is seen to fly.
class TracerStreak : public lf::Behaviour {
public:
    // A child whose unit length along z is stretched to the streak's length.
    lf::Ref<lf::Transform> streak;
    float length = 10;
    float afterglow = 0.07f;  // seconds the streak stays up once the bullet has hit

protected:
    void OnEnabled() override;
    void LateFrameStep() override;

private:
    void Stretch(float to);
    void ShowStreak(bool show);
    void EndAtHit(glm::vec3 hit);
    glm::vec3 firedFrom_{0};
    float sinceHit_ = -1;
    // The shot this streak trails, found once (its component watched, so a head removed is
    // seen as gone).
    const StreakHead* head_ = nullptr;
    lf::Ref<lf::Component> headComponent_;
    bool headFound_ = false;
    // The streak has been put away after its afterglow; nothing to do until it flies again.
    bool putAway_ = false;
};
