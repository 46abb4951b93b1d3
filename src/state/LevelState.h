#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

// The level in play as the vehicles and the gun see it: the road's speed, the gun's reset,
// the kill count and the floating cash. The level itself (GamePlay) is the one behaviour of
// this kind; it lists these fields with its own, so they reset and dump as the level's.
class LevelState : public lf::Behaviour {
public:
    // How far the road moves this frame; wheels spin and wrecks fall behind with it.
    static inline float currSpeed = 0;
    // 0 until the gun has been put back to its rest aim for this level.
    static inline int resetGunPosFlag = 0;
    // The level being played, if any.
    static inline lf::Ref<LevelState> inPlay;

    // One enemy died: the counts and the HUD's kill line follow.
    virtual void CountKill() = 0;
    // A hit paid `score` cash: a floating label shows it.
    virtual void ScoreLabel(int score, glm::vec3 pos) = 0;
    // What a car leaves behind (its blast, its wreck's roll, a ram's burst) at `at`, from the
    // level's pools shared by every car: each effect is built once and played again.
    virtual lf::SceneObject& SpawnCarEffect(const lf::Template& effect, glm::vec3 at) = 0;
};
