#pragma once

#include "opponents/BandMover.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// The dasher: it wanders in its band, and once it reaches the band's far edge it dashes at
// the player's vehicle and back, once per approach. A touch (of an enemy, or of the player
// at the end of a dash) makes it swerve for a while.
class MoveOpponent3 : public BandMover {
public:
    int dashFlag = 0;  // 1 while a dash (or the swerve after a touch) is under way
    int firstTime = 0;
    lf::Ref<lf::Transform> target;

    MoveOpponent3() { SetBand(-6.6f, 6.6f, 195, 208, -15, 15); }

    void moveRandomly() override;
    // The swerve routine: away from a touched object (0 leaves an axis free), then the dash
    // may come again.
    lf::Routine moveRandomly(int dirX, int dirZ);
    void DashToTarget();
    void MoveBack();
    void ResetFlag() { dashFlag = 0; }
    // Frames for as many swerves at once as there are `cars`, made ahead of play.
    static void ReserveSwerves(std::size_t cars);

protected:
    void StartStep() override;
    void FrameStep() override;
    void OnOverlapBegin(lf::Collider& other) override;

private:
    // Half the length of the player's vehicle body: a dash stops at its bumper.
    float PlayerHalfLength() const;
};
