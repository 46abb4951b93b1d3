/*
 * Wanders until the car nears the far edge of its band, then chains a dash at the player and a
 * return, the return being started by the dash's landing callback. A touch replaces whichever move
 * is running with a swerve. dashFlag bars a new dash until the return lands or a swerve has been
 * waited out.
 */
#include "opponents/MoveOpponent3.h"

#include "opponents/DashBurst.h"
#include "opponents/Links.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshDrawer.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"

void MoveOpponent3::StartStep() {
    target = Monitor::transformOfPlayer;
    firstTime = 0;
    moveRandomly();
}

void MoveOpponent3::FrameStep() {
    // With maxZ at 208 a dash is due from z 205 up; the flag keeps this per-frame test from
    // starting it again.
    if (transform().position().z >= maxZ - 3 && dashFlag == 0 && object().HasTag("enemy")) {
        dashFlag = 1;
        DashToTarget();
    }
}

void MoveOpponent3::moveRandomly() {
    SlowWander(firstTime);
}

void MoveOpponent3::ReserveSwerves(std::size_t cars) {
    // The frames are made and dropped without running: the mover is never touched.
    MoveOpponent3 mover;
    lf::Routine::ReserveFrames(cars, [&mover] { return mover.moveRandomly(0, 0); });
}

lf::Routine MoveOpponent3::moveRandomly(int dirX, int dirZ) {
    const glm::vec3 p = transform().position();
    const glm::vec3 spot = SwerveTarget(dirX, dirZ);
    const float duration = glm::distance(p, spot) / Between(2, 2.3f);
    StopMoves();
    BeginMove(spot, duration);
    // The swerve lands in moveRandomly(), which leaves dashFlag alone, so the routine waits the
    // same duration and clears it itself.
    co_await lf::Seconds{duration};
    ResetFlag();
}

float MoveOpponent3::PlayerHalfLength() const {
    lf::Transform* player = target.Get();
    if (!player) return 0;
    if (auto* links = player->object().Find<Links>(); links && links->actualBody)
        if (auto* body = links->actualBody->object().Find<lf::MeshDrawer>())
            return 0.5f * body->bounds().size.z;
    return 0;
}

void MoveOpponent3::DashToTarget() {
    lf::Transform* player = target.Get();
    if (!player) return;
    StopMoves();
    const glm::vec3 p = transform().position();
    // For a player at z 215 with a body 4 long the goal is z 213; the car keeps its own height.
    const glm::vec3 goal(player->position().x, p.y, player->position().z - PlayerHalfLength());
    BeginMove(goal, glm::distance(p, goal) / static_cast<float>(WholeBetween(1, 3)),
              lf::Ease::easeOutExpo, [this] { MoveBack(); });
}

void MoveOpponent3::MoveBack() {
    lf::Transform* player = target.Get();
    StopMoves();
    const glm::vec3 p = transform().position();
    const float x = player ? player->position().x : p.x;
    // With the default band this lands between 198 and 203, short of the 205 that sets off a dash,
    // so the car has to approach again first.
    const glm::vec3 goal(x, p.y, maxZ + static_cast<float>(WholeBetween(-10, -5)));
    BeginMove(goal, glm::distance(p, goal) / static_cast<float>(WholeBetween(2, 4)),
              lf::Ease::easeOutExpo, [this] { ResetFlag(); });
}

void MoveOpponent3::OnOverlapBegin(lf::Collider& other) {
    const glm::vec3 own = transform().position(), theirs = other.transform().position();
    if (other.object().HasTag("enemy")) {
        if (Monitor::gameStatus == GameStatus::running)
            StartRoutine(moveRandomly(Away(own.x, theirs.x), Away(own.z, theirs.z)));
    } else if (other.object().HasTag("player") && object().HasTag("enemy")) {
        SpawnDashBurst(*this);
        // Zeros favour no side, and this swerve takes the place of the dash, whose return would
        // otherwise have cleared dashFlag.
        StartRoutine(moveRandomly(0, 0));
    }
}
