#pragma once

class GamePlay;
struct Vehicle;

// The level's wave, on the level's slots and lane counters: parks the enemy pool, puts the
// next enemy on a lane far down the road, drives approaching enemies up their lanes, hands
// them to their movement near the player and frees the slots of wrecks.
class EnemyWave {
public:
    explicit EnemyWave(GamePlay& level) : level_(level) {}

    void ParkPool();
    // Puts the first parked slot on a lane, behind the lane's leader.
    void SpawnOne();
    // Drives approaching slots, hands them over at z 160, frees slots past z 240.
    void Move();

private:
    // The slot whose body is furthest up `lane`: any state, freed ones included.
    const Vehicle* LaneLeader(int lane) const;
    // Where a car of `slot` goes behind `leader`.
    float SpawnZBehind(const Vehicle& leader, const Vehicle& slot) const;
    // Whether a car of `slot` at z would overlap an approaching car of `lane`.
    bool LaneTaken(int lane, float z, const Vehicle& slot) const;
    const Vehicle* RearmostApproaching(int lane) const;

    GamePlay& level_;
};
