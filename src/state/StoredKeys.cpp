#include "state/StoredKeys.h"

#include <array>
#include <cctype>
#include <limits>

namespace StoredKeys {

namespace {
using T = Type;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr Range kFlag{0, 1};
constexpr Range kCount{0, kMax};
// Level 21 is stored for a moment after the last level is won, until the menu resets it.
constexpr Range kLevels{1, 21};
constexpr Range kGuns{1, 7};
// The game has one player car.
constexpr Range kCars{1, 1};

constexpr std::array kKeys{
    Key{selectedLevel, T::Int, 0, false, kLevels},
    Key{continueStatus, T::Int, 0, false, {-1, 1}},
    Key{firstTime, T::Int, 0, false, kFlag},
    Key{firstTimeFlag1111, T::Int, 0, false, kFlag},
    Key{SelectedLevel, T::Int, 0},
    Key{"bestTime_", T::Int, 0, true, kCount},
    Key{lapCount, T::Int, 1, false, {1, kMax}},
    Key{remainingLives, T::Int, 0, false, kCount},
    Key{selectedCar, T::Int, 1, false, kCars},
    Key{availableBalance, T::Int, 0},
    Key{selectedGun, T::Int, 0, false, kGuns},
    Key{"gunStatus_", T::Int, 0, true, kFlag},
    Key{"availableBullets_", T::Int, 0, true, kCount},
    Key{"damage_", T::Float, 0, true},
    Key{"reloadDur_", T::Float, 0, true},
    Key{"fireRate_", T::Float, 0, true},
    Key{"clipSize_", T::Int, 0, true, kCount},
    Key{"clipPack_", T::Int, 0, true, kCount},
    Key{"clipPrize_", T::Int, 0, true, kCount},
    Key{flag, T::Int, 0, false, kFlag},
    Key{"gunPrice_", T::Int, 0, true, kCount},
    Key{"damage", T::Int, 0, true},
    Key{"availableCash", T::Int, 0, true},
    Key{firstTimeShop, T::Int, 0, false, kFlag},
    // The touchpad control reads 3.0 when absent, the sensitivity control 1.0.
    Key{TouchpadValue, T::Float, 0},
    Key{option3, T::Int, 0},
    Key{option4, T::Int, 0},
    Key{isAdsRemoved, T::Int, 0, false, kFlag},
    Key{isInAppPurchased_RomoveAds_AppPromo, T::Int, 0, false, kFlag},
    Key{"IsDeviceRegistered", T::Int, 0, true},
    Key{lastPromotedStorePage, T::String, 0},
};

std::string Family(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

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
std::string damage(int gun) {
    return Family("damage", gun);
}
std::string availableCash(int gun) {
    return Family("availableCash", gun);
}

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

std::optional<Key> Lookup(std::string_view key) {
    for (const Key& k : kKeys)
        if (!k.family && k.name == key) return k;
    // "bestTime_0" is read (from the never-written "SelectedLevel"), so 0 is a valid level.
    for (const Key& k : kKeys) {
        if (!k.family || !key.starts_with(k.name)) continue;
        std::string_view rest = key.substr(k.name.size());
        if (k.name == "IsDeviceRegistered" && !rest.empty()) return k;
        if (IsNumber(rest) || (k.name == "bestTime_" && rest == "0")) return k;
    }
    return std::nullopt;
}

}  // namespace StoredKeys
