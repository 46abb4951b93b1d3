#pragma once

#include <cstddef>

// How many copies of each pooled thing a level makes ahead of play, so a spawn in the middle
// of the action only wakes one. Each is the most a level in full swing (every slot on the
// road, the fastest gun firing non-stop) had in play at once, with room to spare; a pool
// that needs more still grows.
namespace WarmStock {
// The gun in play: its bullets in flight, its shells on the ground, and the dust and sparks
// its hits leave.
constexpr std::size_t kBullets = 48;
constexpr std::size_t kShells = 8;
constexpr std::size_t kDustHits = 16;
constexpr std::size_t kSparkHits = 6;
// The cash labels a kill sends up.
constexpr std::size_t kScoreLabels = 12;
// For each kind of car on the road: its blast, its wreck's roll start and its ram burst.
constexpr std::size_t kCarEffectsPerKind = 4;
}  // namespace WarmStock
