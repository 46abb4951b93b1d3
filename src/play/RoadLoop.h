#pragma once

class GamePlay;

// The endless road: two segments of the level that move back every frame; one that has
// passed completely goes to the far end of the other.
class RoadLoop {
public:
    // Where the first segment's near end is laid. From there the loop only moves the two
    // back, and brings one round to the far end once it has gone a length past zero.
    static constexpr float kStartZ = 2;

    explicit RoadLoop(GamePlay& level) : level_(level) {}

    // Lays the two segments end to end under the vehicles.
    void Lay();
    void Step();

private:
    GamePlay& level_;
};
