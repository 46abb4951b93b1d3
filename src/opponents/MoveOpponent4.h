#pragma once

#include "opponents/BandMover.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

// The nibbler: it moves as the plain enemy does, quicker to fall back, and its rams take a
// single point of health with no crunch.
class MoveOpponent4 : public BandMover {
public:
    int dashFlag = 0;
    int firstTime = 0;
    lf::Ref<lf::Transform> target;
    int collideFlag = 0;
    int plrCollidedFlag = 0;

    static constexpr int kRamDamage = 1;

    MoveOpponent4() { SetBand(-6.6f, 6.6f, 195, 208, -15, 15); }

    void moveRandomly() override;
    void moveRandomly(int dirX, int dirZ);
    void moveRandomlyBack(int dirX, int dirZ);

protected:
    void StartStep() override;
    void OnOverlapBegin(lf::Collider& other) override;
    void OnOverlapStay(lf::Collider& other) override;
    void OnOverlapEnd(lf::Collider& other) override;

private:
    bool IsPlayer() const { return object().HasTag("player"); }
    void Ram(lf::Collider& player);
};
