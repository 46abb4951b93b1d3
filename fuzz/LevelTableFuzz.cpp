// Feeds arbitrary bytes to the level table reader: a table it accepts keeps every row
// within the limits the scenes rely on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/LevelTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lf::Result<LevelTable> table = LevelTable::Parse(text);
    if (!table) {
        if (table.error().message.empty()) __builtin_trap();
        return 0;
    }
    for (int level = 1; level <= LevelTable::kLevelCount; ++level) {
        const LevelRow& row = table->Row(level);
        if (row.level != level || row.enemySlots < 1 || row.enemySlots > LevelTable::kMaxSlots ||
            row.maxEnemiesOnGround > row.enemySlots || row.totalEnemies < 0)
            __builtin_trap();
    }
    return 0;
}
