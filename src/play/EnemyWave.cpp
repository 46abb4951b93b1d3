#include "play/EnemyWave.h"

#include <algorithm>
#include <cmath>

#include "opponents/EnemyCollision.h"
#include "opponents/EngagedMovement.h"
#include "opponents/RollOn.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "play/GamePlay.h"

void EnemyWave::ParkPool() {
    lf::Engine& e = level_.engine();
    lf::SceneObject& pool = e.CreateObject("Opponents");
    const std::size_t slots = level_.opponents.size();
    const std::size_t sure = std::min(level_.sureVehiclePrefab.size(), slots);
    for (std::size_t i = 0; i < slots; ++i) {
        Vehicle& slot = level_.opponents[i];
        if (level_.oppVehiclePrefab.empty()) break;
        const lf::Template* kind = nullptr;
        // The first car is a random one; the specials follow it. The low slots are the ones
        // the wave reuses most, so the specials come back through the level.
        if (i >= 1 && i <= sure) {
            kind = &level_.sureVehiclePrefab[i - 1];
        } else {
            int model = e.random().Range(0, static_cast<int>(level_.oppVehiclePrefab.size()));
            kind = &level_.oppVehiclePrefab[model];
        }
        lf::SceneObject& body = e.Spawn(*kind, {0, -4.44f, 250});
        body.transform().SetParent(&pool.transform());
        slot.body = body.transform();
        slot.blinkCount = 0;
        slot.tag = 0;
        // Parked enemies keep their lamps dark.
        SetLamps(body.transform(), false);
        // All parked in one spot: their volumes stay out of the physics world until they
        // drive, so the pool does not report touching itself.
        if (auto* volume = body.Find<lf::Collider>()) volume->SetEnabled(false);
        if (auto* look = body.Find<EnemyCollision>()) {
            look->enmActiveFlag = 0;
            look->looking = false;
        }
    }
}

const Vehicle* EnemyWave::LaneLeader(int lane) const {
    const Vehicle* leader = nullptr;
    for (const Vehicle& v : level_.opponents)
        if (v.track == lane && v.body &&
            (!leader || v.body->position().z > leader->body->position().z))
            leader = &v;
    return leader;
}

const Vehicle* EnemyWave::RearmostApproaching(int lane) const {
    const Vehicle* rear = nullptr;
    for (const Vehicle& v : level_.opponents)
        if (v.tag == 1 && v.track == lane && v.body &&
            (!rear || v.body->position().z < rear->body->position().z))
            rear = &v;
    return rear;
}

float EnemyWave::SpawnZBehind(const Vehicle& leader, const Vehicle& slot) const {
    float ll = BodyLength(leader), ln = BodyLength(slot);
    const float d = GamePlay::distance;
    float gap = level_.engine().random().Range(15 - d + 25, 15 - d + 55);
    // At high road speed the gap stretches with it.
    float k = std::max(1.5f * GamePlay::currSpeed, 1.0f);
    float z = leader.body->position().z - (ll / 2 + ln / 2) * 2 - gap * k;
    z = std::min(z, static_cast<float>(level_.maxZ));
    return std::max(z, -50.0f);
}

bool EnemyWave::LaneTaken(int lane, float z, const Vehicle& slot) const {
    float ln = BodyLength(slot);
    for (const Vehicle& v : level_.opponents)
        if (&v != &slot && v.tag == 1 && v.track == lane && v.body &&
            std::abs(v.body->position().z - z) < (BodyLength(v) + ln) / 2 + 1)
            return true;
    return false;
}

void EnemyWave::SpawnOne() {
    Vehicle* slot = nullptr;
    for (Vehicle& v : level_.opponents)
        if (v.tag == 0 && v.body) {
            slot = &v;
            break;
        }
    if (!slot) return;
    std::vector<int>& trackCount = level_.trackCount;
    lf::Random& random = level_.engine().random();
    // Six cars to a lane: with every lane full the newcomer waits (drawing for a free lane
    // would never end).
    bool room = false;
    for (int l = 1; l <= 4; ++l) room = room || trackCount[l] <= 5;
    if (!room) return;
    int lane = 0;
    do lane = random.Range(1, 5);
    while (trackCount[lane] > 5);

    float laneSpeed = 0, z = 0;
    if (trackCount[lane] == 0) {
        laneSpeed = random.Range(0.5f, 1.0f);
        z = static_cast<float>(level_.maxZ);
    } else {
        const Vehicle* leader = LaneLeader(lane);
        if (!leader) leader = slot;
        laneSpeed = leader->speed;
        z = SpawnZBehind(*leader, *slot);
        // The leader is the car furthest up the lane, so the spot behind it may already
        // hold a queued car, and at the -50 floor cars would stack. Then the newcomer
        // joins the back of the queue, or waits for a later frame if even that is full.
        if (LaneTaken(lane, z, *slot)) {
            if (const Vehicle* rear = RearmostApproaching(lane)) z = SpawnZBehind(*rear, *slot);
            if (LaneTaken(lane, z, *slot)) return;
        }
    }

    slot->tag = 1;
    lf::Transform& body = *slot->body;
    if (auto* look = body.object().Find<EnemyCollision>()) {
        look->enmActiveFlag = 1;
        look->looking = true;
    }
    if (auto* roll = body.object().Find<RollOn>()) roll->isDead = 0;
    body.SetRotation(glm::quat(1, 0, 0, 0));
    body.object().SetActiveFlag(true);
    if (auto* volume = body.object().Find<lf::Collider>()) volume->SetEnabled(true);
    SetLamps(body, true);
    slot->blinkCount = 0;
    slot->collisionCount = 0;
    slot->overtakeFlag = 0;
    slot->speed = laneSpeed;
    body.SetPosition({level_.trackX[lane], 0, z});
    slot->track = lane;
    trackCount[lane] += 1;
    GamePlay::avialableEnemies += 1;
    level_.spawnEnemies += 1;
}

void EnemyWave::Move() {
    std::vector<int>& trackCount = level_.trackCount;
    for (Vehicle& slot : level_.opponents) {
        if (!slot.body) continue;
        lf::Transform& body = *slot.body;
        if (slot.tag == 1) {
            glm::vec3 p = body.position();
            if (p.z >= 160) {
                if (EngagedMovement::Engage(body.object())) {
                    slot.tag = 2;
                    if (auto* look = body.object().Find<EnemyCollision>()) look->looking = false;
                }
            } else if (auto* look = body.object().Find<EnemyCollision>();
                       look && look->enmActiveFlag == 1) {
                // Per frame, not per second: an approach speed is a travel per frame.
                body.SetPosition({p.x, 0, p.z + slot.speed});
            }
        }
        if (slot.tag == 2 && body.position().z > 240) {
            if (slot.track >= 1 && slot.track < static_cast<int>(trackCount.size()))
                trackCount[slot.track] -= 1;
            EngagedMovement::Disengage(body.object());
            slot.tag = 0;
            SetLamps(body, false);
        }
    }
}
