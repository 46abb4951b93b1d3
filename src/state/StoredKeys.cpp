/*
 * Holds the table of stored settings and finds the entry that governs a concrete key. Numbered
 * keys share one family entry that holds only their prefix: the builder functions append the
 * number, and Lookup undoes that by matching the prefix and checking what follows. Each prefix is
 * spelt both in the table and in its builder, and the two must agree or a built key finds no
 * entry.
 */
#include "state/StoredKeys.h"

#include <array>
#include <cctype>
#include <limits>

namespace StoredKeys {

namespace {
using T = Type;

using M = Mend;

// Exact, since a double holds every 32-bit integer.
constexpr double kMax = std::numeric_limits<int>::max();
constexpr Range kFlag{0, 1};
constexpr Range kCount{0, kMax};
// Level 21 is stored for a moment after the last level is won, until the menu resets it.
constexpr Range kLevels{1, 21};
constexpr Range kGuns{1, 7};
// The game has one player car.
constexpr Range kCars{1, 1};
// A gun's stats: the bounds the gun table allows, so any value the table can seed reads back.
constexpr Range kDamage{0, 100000, true};
// Unlike damage and rate, a reload of exactly 0 is inside the range.
constexpr Range kReload{0, 60};
constexpr Range kRate{0, 60, true};  // shots a second
constexpr Range kClip{1, 10000};
constexpr Range kPack{1, 100000};
constexpr Range kPrize{0, 10000000};
// The sensitivity controls step by 0.5 within these bounds.
constexpr Range kTouchpad{0.5, 20};

// A row that stops early takes the full int range and Mend::Default. The third value, the
// fallback, may lie outside the range: selectedLevel falls back to 0 when absent, yet a stored 0
// is clamped to 1.
constexpr std::array kKeys{
    Key{selectedLevel, T::Int, 0, false, kLevels, M::Clamp},
    Key{continueStatus, T::Int, 0, false, {-1, 1}},
    Key{firstTime, T::Int, 0, false, kFlag, M::Flag},
    Key{firstTimeFlag1111, T::Int, 0, false, kFlag, M::Flag},
    Key{SelectedLevel, T::Int, 0},
    Key{"bestTime_", T::Int, 0, true, kCount},
    Key{lapCount, T::Int, 1, false, {1, kMax}},
    Key{remainingLives, T::Int, 0, false, kCount, M::Clamp},
    Key{selectedCar, T::Int, 1, false, kCars, M::Lowest},
    Key{availableBalance, T::Int, 0, false, kCount, M::Clamp},
    Key{selectedGun, T::Int, 0, false, kGuns, M::Lowest},
    Key{"gunStatus_", T::Int, 0, true, kFlag, M::Flag},
    Key{"availableBullets_", T::Int, 0, true, kCount, M::Clamp},
    Key{"damage_", T::Float, 0, true, kDamage, M::Seeded},
    Key{"reloadDur_", T::Float, 0, true, kReload, M::Seeded},
    Key{"fireRate_", T::Float, 0, true, kRate, M::Seeded},
    Key{"clipSize_", T::Int, 0, true, kClip, M::Seeded},
    Key{"clipPack_", T::Int, 0, true, kPack, M::Seeded},
    Key{"clipPrize_", T::Int, 0, true, kPrize, M::Seeded},
    Key{flag, T::Int, 0, false, kFlag, M::Flag},
    Key{"gunPrice_", T::Int, 0, true, kCount},
    Key{"damage", T::Int, 0, true, kCount},
    Key{"availableCash", T::Int, 0, true, kCount},
    Key{firstTimeShop, T::Int, 0, false, kFlag, M::Flag},
    // The touchpad control reads 3.0 when absent, the sensitivity control 1.0.
    Key{TouchpadValue, T::Float, 0, false, kTouchpad},
    Key{option3, T::Int, 0},
    Key{option4, T::Int, 0},
    Key{isAdsRemoved, T::Int, 0, false, kFlag, M::Flag},
    Key{isInAppPurchased_RomoveAds_AppPromo, T::Int, 0, false, kFlag, M::Flag},
    Key{"IsDeviceRegistered", T::Int, 0, true, kFlag, M::Flag},
    Key{lastPromotedStorePage, T::String, 0},
};

std::string Family(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

// Nine digits at most keeps the number within an int (999999999). A leading zero is refused, so
// "gunStatus_03" is no second spelling of "gunStatus_3". The cast below is needed because isdigit
// is undefined for negative char values.
bool IsNumber(std::string_view s) {
    if (s.empty() || s.size() > 9 || s[0] == '0') return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::string bestTime(int level) {
    return Family("bestTime_", level);
}
std::string gunStatus(int gun) {
    return Family("gunStatus_", gun);
}
std::string availableBullets(int gun) {
    return Family("availableBullets_", gun);
}
std::string damage_(int gun) {
    return Family("damage_", gun);
}
std::string reloadDur(int gun) {
    return Family("reloadDur_", gun);
}
std::string fireRate(int gun) {
    return Family("fireRate_", gun);
}
std::string clipSize(int gun) {
    return Family("clipSize_", gun);
}
std::string clipPack(int gun) {
    return Family("clipPack_", gun);
}
std::string clipPrize(int gun) {
    return Family("clipPrize_", gun);
}
std::string gunPrice(int gun) {
    return Family("gunPrice_", gun);
}
// No underscore here: "damage3" is an int key, separate from the float key "damage_3" that damage_
// builds.
std::string damage(int gun) {
    return Family("damage", gun);
}
std::string availableCash(int gun) {
    return Family("availableCash", gun);
}

// Nothing separates the prefix from the id: "com.example" gives
// "IsDeviceRegisteredcom_DOT_example".
std::string IsDeviceRegistered(std::string_view applicationId) {
    std::string key = "IsDeviceRegistered";
    for (char c : applicationId) {
        if (c == '.')
            key += "_DOT_";
        else
            key += c;
    }
    return key;
}

std::span<const Key> All() {
    return kKeys;
}

// Exact names are tried before families. The entry returned for a family key still carries the
// bare prefix as its name, so callers must keep the concrete key themselves.
std::optional<Key> Lookup(std::string_view key) {
    for (const Key& k : kKeys)
        if (!k.family && k.name == key) return k;
    // "bestTime_0" is read (from the never-written "SelectedLevel"), so 0 is a valid level.
    for (const Key& k : kKeys) {
        if (!k.family || !key.starts_with(k.name)) continue;
        std::string_view rest = key.substr(k.name.size());
        if (k.name == "IsDeviceRegistered" && !rest.empty()) return k;
        // A failed match goes on to the next family, since prefixes can overlap: "damage_3" also
        // starts with "damage", but its rest "_3" is no number. A bare prefix leaves an empty rest
        // and finds nothing.
        if (IsNumber(rest) || (k.name == "bestTime_" && rest == "0")) return k;
    }
    return std::nullopt;
}

}  // namespace StoredKeys
