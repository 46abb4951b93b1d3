#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Result.h"

// The designer's table of levels (data/levels.json): per level the number of enemy
// slots in the pool, the enemies to kill, how many may be on the road at once and the
// mix of enemy kinds: each slot takes a kind at random, in proportion to its weight. A kind
// listed in `always` (one of the mix's) is sure to drive in that level: it takes one of the
// slots after the first, which the wave reuses most, so the player meets it early and often.
struct LevelRow {
    int level = 0;
    int enemySlots = 0;
    int totalEnemies = 0;
    int maxEnemiesOnGround = 0;
    std::vector<std::pair<std::string, int>> mix;  // kind name, weight
    std::vector<std::string> always;
};

class LevelTable {
public:
    static constexpr int kLevelCount = 20;
    // A lane never holds more than six slots, so four lanes take at most 24.
    static constexpr int kMaxSlots = 24;
    // Far more than twenty rows need; a larger file is refused rather than read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // The table, or a message naming what is wrong and where. Unknown fields and a field
    // given twice are refused, so a misspelt field is never silently ignored.
    static lf::Result<LevelTable> Parse(std::string_view json);
    static lf::Result<LevelTable> Load(const std::filesystem::path& file);

    const LevelRow& Row(int level) const { return rows_.at(level - 1); }

private:
    std::vector<LevelRow> rows_;
};
