#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/MemorySettings.h"
#include "state/StoredValueRule.h"

namespace {

using Value = lf::Settings::Value;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Settings with the game's read rule; gun 1's table rate is 3 shots a second.
class StoredValueRuleTest : public ::testing::Test {
protected:
    StoredValueRuleTest() {
        // The callback supplies a replacement for keys that have a table value; nullopt leaves the
        // reader's own default. The literal types count, since 3.0f is stored in Value as a float
        // and 12 as an int.
        settings.SetReadRule(StoredValueRule(log, [](std::string_view key) -> std::optional<Value> {
            if (key == "fireRate_1") return 3.0f;
            if (key == "clipSize_1") return 12;
            return std::nullopt;
        }));
    }
    // Declared before the settings so that it is destroyed after them, as the rule they hold was
    // built with this log.
    lf::CapturedLog log;
    lf::MemorySettings settings;
};

struct IntCase {
    const char* key;
    Value stored;
    int fallback;  // the reader's own default
    int read;
};

TEST_F(StoredValueRuleTest, IntKeysReadWithinTheirRange) {
    // What replaces a bad value depends on the key. Balance, level and bullets move to the nearest
    // bound, so level 999 reads as 21 and 1e20 as the largest int. selectedGun falls back to 1
    // even from 8, though 7 is nearer, and gunStatus_2 reads 1 for both 5 and -1. clipSize_1 takes
    // 12 from the table.
    for (const IntCase& c : std::vector<IntCase>{
             {"availableBalance", -5, 0, 0},                      // clamped: never negative
             {"availableBalance", kIntMax, 0, kIntMax},           // the cap itself is fine
             {"availableBalance", 5000.0f, 0, 5000},              // a float of a whole number
             {"availableBalance", std::string("7000"), 0, 7000},  // cash written as text
             {"availableBalance", std::string("lots"), 0, 0},
             {"availableBalance", 1e20f, 0, kIntMax},
             {"selectedGun", 0, 0, 1},  // gun 1, always owned
             {"selectedGun", -1, 0, 1},
             {"selectedGun", 8, 0, 1},
             {"selectedGun", 999, 0, 1},
             {"selectedGun", 4, 0, 4},
             {"selectedLevel", -1, 0, 1},
             {"selectedLevel", 999, 0, 21},
             {"selectedLevel", 12, 0, 12},
             {"availableBullets_3", -40, 0, 0},
             {"clipSize_1", 0, 0, 12},  // the gun table's clip
             {"clipSize_1", -1, 0, 12},
             {"clipSize_9", 0, 0, 0},  // no table row: the reader's default
             {"gunStatus_2", 5, 0, 1},
             {"gunStatus_2", -1, 0, 1},
             {"1FirstTime_1", 2, 0, 1},
             {"continueStatus", 7, 0, 0},
             {"lapCount", 0, 1, 1},
             {"option4", -12345, 0, -12345},  // no range to keep
             {"notAKeyOfOurs", -12345, 0, -12345},
         }) {
        settings.DeleteAll();
        // Set keeps the value in the type it was given, so 5000.0f and "7000" reach GetInt
        // unconverted and the rule has to turn them into whole numbers.
        settings.Set(c.key, c.stored);
        EXPECT_EQ(settings.GetInt(c.key, c.fallback), c.read) << c.key;
    }
}

struct FloatCase {
    const char* key;
    Value stored;
    float fallback;
    float read;
};

TEST_F(StoredValueRuleTest, FloatKeysReadFiniteAndWithinTheirRange) {
    // An unusable rate gives the table's 3. damage_1 has no table value and gives the reader's 0,
    // and TouchpadValue gives the reader's 9 instead of its nearest bound. NaN needs a check of
    // its own, as every ordered comparison with it is false.
    for (const FloatCase& c : std::vector<FloatCase>{
             {"fireRate_1", 0.0f, 0, 3},
             {"fireRate_1", -0.0f, 0, 3},
             {"fireRate_1", -1.0f, 0, 3},
             {"fireRate_1", kInf, 0, 3},
             {"fireRate_1", std::nanf(""), 0, 3},
             {"fireRate_1", 2.5f, 0, 2.5f},
             {"fireRate_1", 4, 0, 4},            // stored as an int
             {"damage_1", std::nanf(""), 0, 0},  // no table value given here
             {"TouchpadValue", kInf, 9, 9},
             {"TouchpadValue", -3e38f, 9, 9},
             {"TouchpadValue", 4.5f, 9, 4.5f},
         }) {
        settings.DeleteAll();
        settings.Set(c.key, c.stored);
        EXPECT_EQ(settings.GetFloat(c.key, c.fallback), c.read) << c.key;
    }
}

TEST_F(StoredValueRuleTest, AMendedValueIsLoggedOnceAndTheRowStays) {
    settings.SetInt("availableBalance", -300);
    // Five reads of the same bad value must leave a single log line, or a setting read on every
    // frame would flood the log.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(settings.GetInt("availableBalance"), 0);
    int lines = 0;
    for (const std::string& line : log.lines)
        if (line.find("\"availableBalance\" holds -300") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    // Find returns the row as stored, which shows that the mended 0 was not written back.
    EXPECT_EQ(std::get<int>(*settings.Find("availableBalance")), -300);
    settings.SetString("lastPromotedStorePage", "https://store/page");
    EXPECT_EQ(settings.GetString("lastPromotedStorePage"), "https://store/page");
    // A number under a text key is not turned into "4"; the reader gets its own default.
    settings.SetInt("lastPromotedStorePage", 4);
    EXPECT_EQ(settings.GetString("lastPromotedStorePage", "fallback"), "fallback");
}

}  // namespace
