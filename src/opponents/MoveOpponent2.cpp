/*
 * Wanders slowly and, on touching an enemy while the game runs, drops its move for one aimed away
 * from it. The swerve passes no callback, so its landing leads back to moveRandomly().
 */
#include "opponents/MoveOpponent2.h"

#include "platform/physics/Collider.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"

void MoveOpponent2::StartStep() {
    target = Monitor::transformOfPlayer;
    firstTime = 0;
    moveRandomly();
}

// After its first move up the road it wanders anywhere in its band.
void MoveOpponent2::moveRandomly() {
    SlowWander(firstTime);
}

void MoveOpponent2::moveRandomly(int dirX, int dirZ) {
    const glm::vec3 p = transform().position();
    const glm::vec3 spot = SwerveTarget(dirX, dirZ);
    StopMoves();
    // A swerve of 4.6 units at 2.3 a second takes 2 seconds.
    BeginMove(spot, glm::distance(p, spot) / Between(2, 2.3f));
}

void MoveOpponent2::OnOverlapBegin(lf::Collider& other) {
    if (Monitor::gameStatus != GameStatus::running || !other.object().HasTag("enemy")) return;
    const glm::vec3 own = transform().position(), theirs = other.transform().position();
    moveRandomly(Away(own.x, theirs.x), Away(own.z, theirs.z));
}
