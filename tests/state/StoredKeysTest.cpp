#include <gtest/gtest.h>

#include "state/SettingOverride.h"
#include "state/StoredKeys.h"

namespace {

TEST(StoredKeysTest, FamilyKeysArePrefixPlusNumber) {
    EXPECT_EQ(StoredKeys::gunStatus(3), "gunStatus_3");
    EXPECT_EQ(StoredKeys::availableBullets(12), "availableBullets_12");
    EXPECT_EQ(StoredKeys::damage(2), "damage2");
    EXPECT_EQ(StoredKeys::damage_(2), "damage_2");
    EXPECT_EQ(StoredKeys::IsDeviceRegistered("com.maker.game"), "IsDeviceRegistered" "com_DOT_maker_DOT_game");
}

TEST(StoredKeysTest, LookupKnowsEveryKeyAndItsType) {
    using T = StoredKeys::Type;
    struct Case {
        const char* key;
        bool known;
        T type;
    };
    for (Case c : {Case{"selectedLevel", true, T::Int}, Case{"SelectedLevel", true, T::Int},
                   Case{"damage_4", true, T::Float}, Case{"damage4", true, T::Int},
                   Case{"fireRate_1", true, T::Float}, Case{"TouchpadValue", true, T::Float},
                   Case{"bestTime_0", true, T::Int}, Case{"1FirstTime_1", true, T::Int},
                   Case{"gunStatus_", false, T::Int}, Case{"gunStatus_01", false, T::Int},
                   Case{"gunStatus_x", false, T::Int}, Case{"selectedlevel", false, T::Int},
                   Case{"damage_", false, T::Int}}) {
        auto k = StoredKeys::Lookup(c.key);
        EXPECT_EQ(k.has_value(), c.known) << c.key;
        if (k && c.known) {
            EXPECT_EQ(k->type, c.type) << c.key;
        }
    }
    EXPECT_EQ(StoredKeys::Lookup("lapCount")->fallback, 1);
}

TEST(SettingOverrideTest, ParsesWithTheKeysType) {
    auto good = ParseSettingOverride("selectedGun=3");
    ASSERT_TRUE(std::holds_alternative<SettingOverride>(good));
    EXPECT_EQ(std::get<int>(std::get<SettingOverride>(good).value), 3);
    auto f = ParseSettingOverride("damage_2=1.5");
    EXPECT_EQ(std::get<float>(std::get<SettingOverride>(f).value), 1.5f);
    auto s = ParseSettingOverride("lastPromotedStorePage=https://x/y?a=b");
    EXPECT_EQ(std::get<std::string>(std::get<SettingOverride>(s).value), "https://x/y?a=b");
    for (const char* bad : {"selectedGun=three", "selectedGun=", "selectedGun=1.5", "damage_2=nan",
                            "noSuchKey=1", "=1", "selectedGun", "selectedGun=99999999999"})
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseSettingOverride(bad))) << bad;
}

}  // namespace
