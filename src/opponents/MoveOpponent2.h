#pragma once

#include "opponents/BandMover.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A slow wanderer that swerves from the enemies it touches and never rams.
class MoveOpponent2 : public BandMover {
public:
    int firstTime = 0;
    int dashFlag = 0;
    lf::Ref<lf::Transform> target;

    MoveOpponent2() { SetBand(-6.6f, 6.6f, 195, 205, -15, 15); }

    void moveRandomly() override;
    void moveRandomly(int dirX, int dirZ);

protected:
    void StartStep() override;
    void OnOverlapBegin(lf::Collider& other) override;
};
