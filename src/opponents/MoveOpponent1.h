#pragma once

#include "opponents/BandMover.h"

// A wanderer without the level's status handling: slow eased moves about its band, and
// while it first rubs against another enemy it keeps picking new spots; after that first
// contact ends it no longer reacts to others. Its band is set by the scene.
class MoveOpponent1 : public BandMover {
public:
    int flag = 0;

    void moveRandomly() override;

protected:
    void StartStep() override { moveRandomly(); }
    void OnOverlapStay(lf::Collider& other) override;
    void OnOverlapEnd(lf::Collider& other) override;
};
