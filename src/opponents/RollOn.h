#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

class Opponent;

// What an enemy car does with its health: every hit pays cash through a floating label;
// at zero health the car is counted as killed, explodes, loses its driver and is thrown
// sideways off the road in an arc, then parked at z 250 for the level to reuse.
class RollOn : public lf::Behaviour {
public:
    lf::ClipRef blast;  // the wreck landing
    lf::Ref<lf::Transform> body;
    lf::Ref<lf::Transform> shadow;
    lf::Template explosion;
    lf::Ref<lf::Transform> exp;
    glm::vec3 shadowOrgPosition{0};
    // The shadow's own shape; the arc shrinks it by a factor of that.
    glm::vec3 shadowOrgScale{1};
    float xOfArrow = 0, yOfArrow = 0;
    float speedX = 0, speedY = 0;
    float A = 0, B = 0, C = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    int isInAir = 0;
    int bounceCount = 0;
    glm::vec3 prevPosition{0};
    bool rollFlag = false;
    lf::Template blastEffect;
    lf::Ref<Opponent> opp;
    int isDead = 0;
    // The height the car stands at on the road; below it the wreck has landed. The
    // shadow lies just above it. Measured from the road, not half the body's height less 5 m
    // as the car's own rule would have it: that height lies under the asphalt, and a wreck
    // thrown onto the road would sink through it before landing.
    float landingHeight = 0;

    // The road segment under the vehicles; the level loop keeps one of them set.
    static inline lf::Ref<lf::Transform> road1;
    static inline lf::Ref<lf::Transform> road2;

    void rollRight();
    void rollLeft();
    void activate();
    void EnemyDead();

protected:
    void StartStep() override;
    void FrameStep() override;

private:
    void Arc(glm::vec3 from);
    void FlightStep();
    void Park();
    float ShadowScale(float y) const;
};
