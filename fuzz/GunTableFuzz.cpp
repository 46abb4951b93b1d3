// Feeds arbitrary bytes to the gun table reader: a table it accepts has every gun, in order,
// with stats the gun can fire with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/GunTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lf::Result<GunTable> table = GunTable::Parse(text);
    if (!table) {
        if (table.error().message.empty()) __builtin_trap();
        return 0;
    }
    for (int gun = 1; gun <= GunTable::kGunCount; ++gun) {
        const GunRow& row = table->Row(gun);
        if (row.gun != gun || !std::isfinite(row.damagePerShot) || row.damagePerShot <= 0 ||
            !std::isfinite(row.fireRate) || row.fireRate <= 0 || !std::isfinite(row.reloadDur) ||
            row.reloadDur < 0 || row.clipSize < 1 || row.clipPack < 1 || row.clipPrize < 0 ||
            row.gunPrice < 0)
            __builtin_trap();
    }
    return 0;
}
