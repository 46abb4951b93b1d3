#pragma once

#include <memory>

#include "platform/core/Engine.h"

class GamePlay;
class PlayerHealth;

// The largest level of the table in full swing, for the benchmarks that measure it: every
// slot on the road (enemies queueing and approaching, engaged ones wandering, swerving and
// ramming), the gun firing all the time and its hits killing cars, which explode, roll off
// and come back as new enemies. The player's vehicle is made tough enough to outlast any
// run; rams still take health.
//
// `scale` multiplies the level's enemy slots (the scene value the level builds its cars
// from, raised before the level sets up) and the gun's fire rate (a gun fires at most once
// a frame), so more cars and more bullets are live at once.
class FullLevel {
public:
    // `level` is the level's number in the table (the largest, 20, unless told).
    explicit FullLevel(int scale = 1, int level = 20);
    ~FullLevel();

    // One frame, the fire button held and the aim sweeping across the lanes, as a finger
    // on the button and a finger dragging would.
    void Step();

    lf::Engine& engine() { return *engine_; }
    GamePlay& level() { return *level_; }
    PlayerHealth* health() { return health_; }
    // Cars joining the engaged band in the next frame: each gets a fresh movement behaviour.
    int HandOversDue() const;
    int Count(int slotTag) const;

private:
    std::unique_ptr<lf::Engine> engine_;
    GamePlay* level_ = nullptr;
    PlayerHealth* health_ = nullptr;
    int frame_ = 0;
};
