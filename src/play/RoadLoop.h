#pragma once

class GamePlay;

// The endless road: two segments of the level that move back every frame; one that has
// passed completely goes to the far end of the other.
class RoadLoop {
public:
    explicit RoadLoop(GamePlay& level) : level_(level) {}

    // Lays the two segments end to end under the vehicles.
    void Lay();
    void Step();

private:
    GamePlay& level_;
};
