#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// The record of one vehicle slot: the player's vehicle or one enemy of the pool.
struct Vehicle {
    lf::Ref<lf::Transform> body;
    int track = 0;    // lane 1..4 of the last spawn
    float speed = 0;  // forward travel per frame while the level loop drives it
    float hornFlag = 0;
    int blinkCount = 0;
    int collisionCount = 0;
    int overtakeFlag = 0;
    int tag = 0;  // 0 parked, 1 approaching, 2 engaged
};
