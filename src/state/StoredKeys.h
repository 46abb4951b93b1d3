#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every key the game keeps in its saved settings, with its type and the value a read
// returns when the key is absent. The names are the stored format: never rename one.
namespace StoredKeys {

enum class Type { Int, Float, String };

// The numbers a key can meaningfully hold (whole numbers for an int key). A value outside
// is refused on input and mended on reading.
struct Range {
    double lo = std::numeric_limits<int>::min();
    double hi = std::numeric_limits<int>::max();
    bool aboveLo = false;  // lo itself is outside: "a number above 0"
    bool Holds(double value) const {
        return std::isfinite(value) && (aboveLo ? value > lo : value >= lo) && value <= hi;
    }
};

// What a read does with a stored value outside the key's range.
enum class Mend {
    Default,  // the reader's own default, as if nothing were stored
    Clamp,    // the nearest end of the range, so a count or a level keeps what it can
    Flag,     // a flag: any value but 0 reads as 1, as the game tests flags against 0
    Seeded,   // the value the gun shop's first run writes (a gun's stats from its table)
    Lowest,   // the low end of the range (gun 1, which the player always owns)
};

struct Key {
    std::string_view name;  // a family key is this prefix followed by a number from 1
    Type type;
    float fallback;  // for strings the empty text
    bool family = false;
    Range range{};  // numbers only
    Mend mend = Mend::Default;
};

// Progress
inline constexpr std::string_view selectedLevel = "selectedLevel";
inline constexpr std::string_view continueStatus = "continueStatus";
inline constexpr std::string_view firstTime = "firstTime";
inline constexpr std::string_view firstTimeFlag1111 = "firstTimeFlag1111";
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view lapCount = "lapCount";
inline constexpr std::string_view remainingLives = "remainingLives";
inline constexpr std::string_view selectedCar = "selectedCar";
// Cash and guns
inline constexpr std::string_view availableBalance = "availableBalance";
inline constexpr std::string_view selectedGun = "selectedGun";
inline constexpr std::string_view flag = "flag";
inline constexpr std::string_view firstTimeShop = "1FirstTime_1";
// Settings
inline constexpr std::string_view TouchpadValue = "TouchpadValue";
inline constexpr std::string_view option3 = "option3";
inline constexpr std::string_view option4 = "option4";
// Adverts, purchases and promotion
inline constexpr std::string_view isAdsRemoved = "isAdsRemoved";
inline constexpr std::string_view isInAppPurchased_RomoveAds_AppPromo =
    "isInAppPurchased_RomoveAds_AppPromo";
inline constexpr std::string_view lastPromotedStorePage = "lastPromotedStorePage";

// Family keys: prefix + number ("gunStatus_" with gun 3 is "gunStatus_3").
std::string bestTime(int level);
std::string gunStatus(int gun);
std::string availableBullets(int gun);
std::string damage_(int gun);
std::string reloadDur(int gun);
std::string fireRate(int gun);
std::string clipSize(int gun);
std::string clipPack(int gun);
std::string clipPrize(int gun);
std::string gunPrice(int gun);
std::string damage(int gun);
std::string availableCash(int gun);
// "IsDeviceRegistered" + the application id with each "." written as "_DOT_".
std::string IsDeviceRegistered(std::string_view applicationId);

// The whole table, in the order above.
std::span<const Key> All();
// The table entry for a concrete key ("gunStatus_3" finds the "gunStatus_" family).
std::optional<Key> Lookup(std::string_view key);

}  // namespace StoredKeys
