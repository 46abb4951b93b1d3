// Feeds arbitrary bytes to the enemy table reader: a table it accepts names each kind once,
// builds it from a known model and keeps its paints and stats within their bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/EnemyTable.h"

namespace {
bool KnownModel(std::string_view model) {
    return model == "Sedan" || model == "Hatchback" || model == "Sports" || model == "Van";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lf::Result<EnemyTable> table = EnemyTable::Parse(text, KnownModel);
    if (!table) {
        if (table.error().message.empty()) __builtin_trap();
        return 0;
    }
    if (table->kinds().empty()) __builtin_trap();
    for (const EnemyKind& kind : table->kinds()) {
        if (kind.name.empty() || table->Find(kind.name) != &kind || !KnownModel(kind.model) ||
            kind.paints.empty() || !(kind.fullHealth >= 1) || !(kind.giveDamage >= 0) ||
            kind.score < 0)
            __builtin_trap();
        for (const auto& paint : kind.paints)
            for (int c = 0; c < 3; ++c)
                if (!(paint[c] >= 0 && paint[c] <= 1)) __builtin_trap();
    }
    return 0;
}
