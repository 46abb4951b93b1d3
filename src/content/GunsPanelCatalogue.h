/*
 * Constant tables for the compact stat panel, read side by side: one index means the same gun in
 * each array.
 */
#pragma once

#include <array>

// The compact stat panel's four guns (element 0 and 5 unused, 1..4 are guns 1..4).
namespace GunsPanelCatalogue {
inline constexpr std::array<int, 6> gunPrice{0, 0, 1000, 2000, 3000, 0};
inline constexpr std::array<int, 6> damagePer{0, 2, 3, 4, 5, 0};
inline constexpr std::array<int, 6> damageMax{0, 5, 8, 12, 15, 0};
inline constexpr std::array<int, 6> clipSizePer{0, 2, 3, 4, 5, 0};
inline constexpr std::array<int, 6> clipSizeMax{0, 10, 15, 20, 30, 0};
inline constexpr std::array<float, 6> reloadPer{0, 2, 2.35f, 2.85f, 3.63f, 0};
// The limits of guns 1 to 3 equal the next gun's reloadPer: 2.35, 2.85 and 3.63.
inline constexpr std::array<float, 6> reloadMax{0, 2.35f, 2.85f, 3.63f, 8, 0};
inline constexpr std::array<int, 6> upgradePrice{0, 500, 600, 700, 800, 0};
}  // namespace GunsPanelCatalogue
