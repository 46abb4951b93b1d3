/*
 * Scrolls two road segments towards negative z and sends each one round in turn. Lay must come
 * first: Step does nothing until both segments exist.
 */
#include "play/RoadLoop.h"

#include "opponents/RollOn.h"
#include "platform/core/Engine.h"
#include "play/GamePlay.h"

void RoadLoop::Lay() {
    lf::Engine& e = level_.engine();
    level_.road_111 = e.Spawn(level_.roadPrefab, {0, 0, kStartZ}).transform();
    level_.road_111->SetPosition({0, 0, kStartZ});
    level_.road_222 = e.Spawn(level_.roadPrefab, {0, 0, kStartZ}).transform();
    glm::vec3 first = level_.road_111->position();
    // With length 200 and speed 0.5 the second segment starts at 201.5, overlapping the first by
    // 0.5.
    level_.road_222->SetPosition(
        {first.x, first.y, first.z + RoadLength(*level_.road_111) - level_.speed});
}

void RoadLoop::Step() {
    lf::Transform* road_111 = level_.road_111.Get();
    lf::Transform* road_222 = level_.road_222.Get();
    if (!road_111 || !road_222) return;
    const float currSpeed = GamePlay::currSpeed;
    road_111->Translate({0, 0, -currSpeed}, lf::Space::World);
    road_222->Translate({0, 0, -currSpeed}, lf::Space::World);
    float l1 = RoadLength(*road_111);
    if (road_111->position().z < -l1) {
        glm::vec3 other = road_222->position();
        // Placed from the other segment's position, so overshoot opens no gap: with length 200,
        // one at -200.5 and the other at -0.5, it lands at 199.5.
        road_111->SetPosition({other.x, other.y, other.z + RoadLength(*road_222)});
        // The segment now under the vehicles carries the wrecks' start effects.
        if (road_111->position().z >= 118) {
            // Setting one and clearing the other leaves a single segment marked.
            RollOn::road1 = road_111;
            RollOn::road2 = nullptr;
        }
        if (road_222->position().z >= 118) {
            RollOn::road2 = road_222;
            RollOn::road1 = nullptr;
        }
    }
    float l2 = RoadLength(*road_222);
    if (road_222->position().z < -l2) {
        // Read after any move above, so it is road_111's current place.
        glm::vec3 other = road_111->position();
        road_222->SetPosition({other.x, other.y, other.z + RoadLength(*road_111)});
    }
}
