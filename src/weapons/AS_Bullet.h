#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "effects/StreakHead.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ObjectAllocator.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Template.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/RayHit.h"

namespace lf {
class Collider;
}

// A bullet in flight. It flies straight on with a physics body and, every physics step,
// casts a ray over the stretch it has just flown: what it crosses is hit. An enemy hit
// loses the current gun's damage once per bullet; every hit gets its effect.
class AS_Bullet : public lf::Behaviour, public StreakHead {
public:
    // A bullet's small lists take their memory from the engine's object free lists: one is
    // made and ended with every shot.
    template <class T>
    using ShotList = std::vector<T, lf::ObjectAllocator<T>>;

    // Every layer but 2, 4, 26, 27 and 29.
    static constexpr lf::LayerMask kRayMask{0xd3ffffebu};

    lf::Template ParticleHit;
    lf::Template SparkParticleHit;
    // Where the hit effects come from when the bullet's gun keeps them (else each is built).
    lf::Ref<lf::SpawnPool> dustHits;
    lf::Ref<lf::SpawnPool> sparkHits;
    int Damage = 10;
    float MuzzleVelocity = 790;
    int LifeTime = 3;
    int HitForce = 3000;
    int HitCountMax = 10;
    bool DestroyWhenHit = true;
    float RunningRaylength = 40;
    float FirstRaylength = 20;
    float DetectorLength = 2000;
    ShotList<std::string> IgnoreTag{"Player"};
    ShotList<std::string> DestroyerTag{"scene"};
    bool hited = false, firsthited = false, detected = false, destroyed = false;
    float runningLength = 0;
    glm::vec3 pointShoot{0};
    glm::vec3 initialPosition{0};
    glm::vec3 initialVelocity{0};
    glm::vec3 initialDirection{0, 0, 1};
    ShotList<lf::Ref<lf::Collider>> hittedList;
    float runningmMagnitude = 0;
    glm::vec3 latestPosition{0};
    int hitcount = 0;
    bool targetdetected = false;
    // Where the first hit landed (meaningful once `hitcount` is above 0): the tracer ends there.
    glm::vec3 firstHitPoint{0};

    // Forgets the last shot: a bullet used again flies as a new one.
    void ClearShot();

    // One ray and its hits; true when any hit was handled.
    bool RayShoot(bool first);

    std::optional<glm::vec3> firstStrike() const override {
        if (hitcount == 0) return std::nullopt;
        return firstHitPoint;
    }

protected:
    void Prepare() override;
    void SetUp() override;
    void StartStep() override;
    void PhysicsStep() override;
    void FrameStep() override;

private:
    struct HitRecord {
        std::size_t index;
        float distance;
    };
    bool Kept(const lf::RayHit& hit);
    bool AlreadyHit(const lf::Collider& collider) const;
    void Handle(const lf::RayHit& hit, glm::vec3 direction, bool first);
    void Detect(float length);
    static void HideRenderers(lf::SceneObject& object);

    lf::Ref<lf::PhysicsBody> body_;
    ShotList<HitRecord> kept_;
};
