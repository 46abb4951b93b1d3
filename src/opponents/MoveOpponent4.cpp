/*
 * Wanders slowly and answers two kinds of contact: an enemy brings a swerve, the player's vehicle
 * a small hit, a burst and a fall-back. Each answer stops the running move and begins another,
 * whose landing leads back to moveRandomly(). The two collision flags are set during a stay and
 * cleared when an overlap ends, so a lasting contact is not answered at every step.
 */
#include "opponents/MoveOpponent4.h"

#include "opponents/DashBurst.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/PlayerDamage.h"

namespace {
// Units a second: a fall-back of 12 units takes 2 seconds.
constexpr float kFallBackSpeed = 6;
}

void MoveOpponent4::StartStep() {
    target = Monitor::transformOfPlayer;
    firstTime = 0;
    collideFlag = 0;
    moveRandomly();
}

void MoveOpponent4::moveRandomly() {
    if (!IsPlayer()) return SlowWander(firstTime);
    // On the player's own vehicle it only drifts sideways.
    StopMoves();
    const glm::vec3 p = transform().position();
    const glm::vec3 spot(Between(minX, maxX), p.y, p.z);
    BeginMove(spot, glm::distance(p, spot) / Between(1, 2.3f));
}

void MoveOpponent4::moveRandomly(int dirX, int dirZ) {
    const glm::vec3 p = transform().position();
    glm::vec3 spot = SwerveTarget(dirX, dirZ);
    // SwerveTarget chooses z for an enemy car; the player's vehicle must hold its place along the
    // road, so its z is put back before the duration is worked out.
    if (IsPlayer()) spot.z = p.z;
    StopMoves();
    BeginMove(spot, glm::distance(p, spot) / Between(2, 2.3f));
}

void MoveOpponent4::moveRandomlyBack(int dirX, int /*dirZ*/) {
    const glm::vec3 p = transform().position();
    float x = Between(minX, maxX);
    // The extra unit gives a car already at minX somewhere to go: at -6.6 it draws from -7.6 to
    // -6.6.
    if (dirX == -1) x = Between(minX - 1, p.x);
    if (dirX == 1) x = Between(p.x + 1, maxX);
    const glm::vec3 spot(x, p.y, ClampZ(p.z - 20));
    StopMoves();
    BeginMove(spot, glm::distance(p, spot) / kFallBackSpeed);
}

void MoveOpponent4::OnOverlapBegin(lf::Collider& other) {
    if (Monitor::gameStatus != GameStatus::running || !other.object().HasTag("enemy")) return;
    const glm::vec3 own = transform().position(), theirs = other.transform().position();
    moveRandomly(Away(own.x, theirs.x), Away(own.z, theirs.z));
}

void MoveOpponent4::OnOverlapStay(lf::Collider& other) {
    if (Monitor::gameStatus != GameStatus::running || !object().HasTag("enemy")) return;
    const glm::vec3 own = transform().position(), theirs = other.transform().position();
    // OnOverlapBegin ignores a contact made before the game runs, so its swerve comes from here.
    if (other.object().HasTag("enemy") && collideFlag == 0) {
        moveRandomly(Away(own.x, theirs.x), Away(own.z, theirs.z));
        collideFlag = 1;
    }
    if (other.object().HasTag("player") && plrCollidedFlag == 0) Ram(other);
}

void MoveOpponent4::OnOverlapEnd(lf::Collider& other) {
    if (!object().HasTag("enemy")) return;
    if (collideFlag == 1) collideFlag = 0;
    if (other.object().HasTag("player") && plrCollidedFlag == 1) plrCollidedFlag = 0;
}

void MoveOpponent4::Ram(lf::Collider& player) {
    // Marks this contact as spent, so staying against the vehicle costs it one hit; touching it
    // again after parting costs another.
    plrCollidedFlag = 1;
    const glm::vec3 own = transform().position(), theirs = player.transform().position();
    const int dirX = Away(own.x, theirs.x), dirZ = Away(own.z, theirs.z);
    // The damage is a constant of this class, so no Opponent component is needed on the car.
    if (auto* health = player.object().Find<PlayerDamage>())
        health->StartRoutine(health->ReduceHealth(kRamDamage));
    SpawnDashBurst(*this);
    moveRandomlyBack(dirX, dirZ);
}
