#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

// One gun of the designer's table (data/guns.json; the reasons are in data/guns.md).
struct GunRow {
    int gun = 0;
    float damagePerShot = 0;
    float reloadDur = 0;  // seconds
    float fireRate = 0;   // shots per second
    int clipSize = 0;
    int clipPack = 0;   // bullets per purchase
    int clipPrize = 0;  // cash per purchase
    int gunPrice = 0;   // cash to unlock the gun
};

class GunTable {
public:
    static constexpr int kGunCount = 7;
    // Seven rows fit in a few kilobytes; a larger file is refused rather than read.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    static lf::Result<GunTable> Parse(std::string_view json);
    static lf::Result<GunTable> Load(const std::filesystem::path& file);

    bool Empty() const { return rows_.empty(); }
    const GunRow& Row(int gun) const { return rows_.at(static_cast<std::size_t>(gun - 1)); }

private:
    std::vector<GunRow> rows_;
};
