/*
 * Checks how setting keys are spelled and recognised, and how a "key=value" text becomes a typed
 * value. Lookup supplies a key's type and fallback, and ParseSettingOverride gives back either a
 * value of that type or an error whose message names the reason. The cases move from key names to
 * types, then to ranges, and end with text encoding.
 */
#include <gtest/gtest.h>

#include "state/SettingOverride.h"
#include "state/StoredKeys.h"

namespace {

TEST(StoredKeysTest, FamilyKeysArePrefixPlusNumber) {
    EXPECT_EQ(StoredKeys::gunStatus(3), "gunStatus_3");
    EXPECT_EQ(StoredKeys::availableBullets(12), "availableBullets_12");
    // damage and damage_ are two separate families that differ only by the underscore. Lookup
    // gives them different types, Int for damage4 and Float for damage_4, so mixing them up reads
    // another row.
    EXPECT_EQ(StoredKeys::damage(2), "damage2");
    EXPECT_EQ(StoredKeys::damage_(2), "damage_2");
    // Each dot of the identifier becomes _DOT_, and the prefix is joined on without a separator.
    EXPECT_EQ(StoredKeys::IsDeviceRegistered("com.maker.game"),
              "IsDeviceRegistered"
              "com_DOT_maker_DOT_game");
}

TEST(StoredKeysTest, LookupKnowsEveryKeyAndItsType) {
    using T = StoredKeys::Type;
    struct Case {
        const char* key;
        bool known;
        T type;
    };
    // Lookup is case-sensitive: selectedLevel and SelectedLevel are both known keys, selectedlevel
    // is not. A family key needs a plain number after its prefix, so an empty end, a letter or a
    // leading zero as in gunStatus_01 is refused, while bestTime_0 is fine. The type given for an
    // unknown key is a filler and is not compared.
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
    ASSERT_TRUE(good) << good.error().message;
    // std::get throws if the value holds another type, so this line checks the type as well as the
    // number.
    EXPECT_EQ(std::get<int>(good->value), 3);
    auto f = ParseSettingOverride("damage_2=1.5");
    ASSERT_TRUE(f);
    EXPECT_EQ(std::get<float>(f->value), 1.5f);
    // Only the first equals sign separates key from value; the one in a=b stays in the text.
    auto s = ParseSettingOverride("lastPromotedStorePage=https://x/y?a=b");
    ASSERT_TRUE(s);
    EXPECT_EQ(std::get<std::string>(s->value), "https://x/y?a=b");
    // Two-byte and four-byte UTF-8 characters are both accepted.
    auto text = ParseSettingOverride("lastPromotedStorePage=caf\xc3\xa9 \xf0\x9f\x9a\x97");
    EXPECT_TRUE(text);
    // In turn: a word, an empty value, a fraction for a whole-number key, nan, an unknown key, an
    // empty key, no equals sign, and a number too large for an int.
    for (const char* bad : {"selectedGun=three", "selectedGun=", "selectedGun=1.5", "damage_2=nan",
                            "noSuchKey=1", "=1", "selectedGun", "selectedGun=99999999999"})
        EXPECT_FALSE(ParseSettingOverride(bad)) << bad;
}

// A key with a known range refuses a value outside it, and says which values it takes.
TEST(SettingOverrideTest, RefusesValuesOutsideTheKeysRange) {
    struct Case {
        const char* assignment;
        const char* mentions;  // "" when the value is taken
    };
    // Cases sit on both sides of a bound: selectedGun takes 7 and refuses 0 and 8. The fire rate's
    // lower bound is exclusive, and since -0 equals 0 it is refused too, with the message quoting
    // the text as typed. One leading plus is allowed, but a second sign makes the text no number
    // at all, which gives a different message from a range error.
    for (const Case& c : std::vector<Case>{
             {"selectedGun=-1", "selectedGun takes a whole number from 1 to 7, got -1"},
             {"selectedGun=0", "from 1 to 7"},
             {"selectedGun=8", "from 1 to 7"},
             {"selectedGun=7", ""},
             {"selectedCar=100000", "selectedCar takes a whole number from 1 to 1"},
             {"selectedCar=1", ""},
             {"lapCount=-1", "lapCount takes a whole number from 1 to"},
             {"lapCount=3", ""},
             {"selectedLevel=0", "from 1 to 21"},
             {"selectedLevel=21", ""},
             {"continueStatus=-2", "from -1 to 1"},
             {"continueStatus=-1", ""},
             {"gunStatus_3=2", "from 0 to 1"},
             {"availableBullets_2=-5", "from 0 to"},
             {"availableBalance=-5", "availableBalance takes a whole number from 0 to"},
             {"availableBalance=-1", "from 0 to 2147483647, got -1"},
             {"availableBalance=+5", ""},
             {"availableBalance=2147483647", ""},
             {"TouchpadValue=-3e38", "TouchpadValue takes a number from 0.5 to 20"},
             {"TouchpadValue=inf", "takes a number"},
             {"TouchpadValue=+4.5", ""},
             {"fireRate_1=-0", "fireRate_1 takes a number above 0 and up to 60, got -0"},
             {"fireRate_1=0", "above 0"},
             {"fireRate_1=nan", "takes a number"},
             {"fireRate_1=0.5", ""},
             {"damage_3=-1", "above 0"},
             {"clipSize_1=0", "from 1 to"},
             {"selectedGun=+3", ""},
             {"selectedGun=+-3", "takes a whole number, got"},
             {"selectedGun=++3", "takes a whole number, got"},
         }) {
        auto parsed = ParseSettingOverride(c.assignment);
        if (*c.mentions == '\0') {
            // The streamed error is evaluated only when the check fails, which is when there is an
            // error to read.
            EXPECT_TRUE(parsed) << c.assignment << ": " << parsed.error().message;
        } else {
            ASSERT_FALSE(parsed) << c.assignment;
            // Looks for a part of the message, so a case such as "from 1 to" leaves the upper
            // bound open.
            EXPECT_NE(parsed.error().message.find(c.mentions), std::string::npos)
                << parsed.error().message;
        }
    }
}

// Text that is not UTF-8 could not be written to a dump; it is refused at the door.
TEST(SettingOverrideTest, RefusesTextThatIsNotUtf8) {
    // Each breaks UTF-8 in its own way: a byte that never occurs, a lead byte cut off at the end,
    // an overlong form, a surrogate, a code point above U+10FFFF, and a stray continuation byte
    // inside the key.
    for (const char* bad : {"lastPromotedStorePage=\xff", "lastPromotedStorePage=caf\xc3",
                            "lastPromotedStorePage=\xc0\xaf", "lastPromotedStorePage=\xed\xa0\x80",
                            "lastPromotedStorePage=\xf4\x90\x80\x80", "selected\x80Gun=1"}) {
        auto parsed = ParseSettingOverride(bad);
        ASSERT_FALSE(parsed) << bad;
        // The last case must fail for its encoding, not as an unknown key, so the encoding check
        // has to come before the key lookup.
        EXPECT_NE(parsed.error().message.find("not valid UTF-8"), std::string::npos);
    }
}

}  // namespace
