/*
 * Checks the parser and loader of the level table, mostly through tables that must be refused. A
 * builder wraps a given first row in an otherwise valid table, so an error can only come from that
 * row or from the text put at the top. Messages are matched by a part that holds the field's
 * place, such as levels[0].enemySlots, because that is what someone editing the file needs.
 * Loading adds the file's path in front of the parser's message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/LevelTable.h"
#include "support/ScratchDir.h"

namespace {

// A valid table whose row for level 1 is `first`.
std::string Table(const std::string& first, const std::string& top = "") {
    std::string text = "{" + top + "\"levels\": [" + first;
    // Rows 2 up to kLevelCount are filled in the same way, so a caller supplies just level 1. Row
    // numbers start at 1 while the messages count from 0, which makes level 1 levels[0].
    for (int level = 2; level <= LevelTable::kLevelCount; ++level)
        text += ", {\"level\": " + std::to_string(level) +
                ", \"enemySlots\": 5, \"totalEnemies\": 8, \"maxEnemiesOnGround\": 2, "
                "\"mix\": {\"sedan\": 1}}";
    return text + "]}";
}

// The plain valid first row, used where the fault lies elsewhere in the table or where there is
// none.
const std::string kRow1 =
    R"({"level": 1, "enemySlots": 5, "totalEnemies": 8, "maxEnemiesOnGround": 2, "mix": {"sedan": 1}})";

TEST(LevelTableTest, ReadsAValidTable) {
    auto table = LevelTable::Parse(Table(kRow1));
    ASSERT_TRUE(table) << table.error().message;
    EXPECT_EQ(table->Row(1).enemySlots, 5);
    // Row takes the level's number, not an index from 0: Row(20) is the one whose level is 20.
    EXPECT_EQ(table->Row(20).level, 20);
    EXPECT_TRUE(table->Row(1).always.empty()) << "a level without specials lists none";
}

// A misspelt or repeated field would be ignored without a word; each is named instead.
TEST(LevelTableTest, RefusesUnknownAndRepeatedFieldsNamingThem) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // Several bad rows also lack a mix, yet the message must name the unknown field, so that check
    // comes before the one for missing fields. The value 18446744073709551615 is the largest
    // 64-bit unsigned number and would become -1 if cut down to an int, so the range check has to
    // see and report it whole. Two kinds in "always" with two enemySlots are already too many: the
    // list has to leave at least one slot over.
    for (
        const Case& c : std::vector<Case>{
            {Table(
                 R"({"level": 1, "enemySlots": 5, "totalEnemies": 8, "maxEnemiesOnGround": 2, "speed": 3})"),
             "levels[0]: unknown field 'speed'"},
            {Table(R"({"level": 1, "enemySlot": 5, "totalEnemies": 8, "maxEnemiesOnGround": 2})"),
             "levels[0]: unknown field 'enemySlot'"},
            {Table(kRow1, "\"version\": 2, "), "levels: unknown field 'version'"},
            {Table(
                 R"({"level": 1, "enemySlots": 5, "enemySlots": 9, "totalEnemies": 8, "maxEnemiesOnGround": 2})"),
             "field 'enemySlots' is given twice"},
            {Table(kRow1, "\"levels\": [], "), "field 'levels' is given twice"},
            {Table(
                 R"({"level": 1, "enemySlots": 1e400, "totalEnemies": 8, "maxEnemiesOnGround": 2})"),
             "number overflow"},
            {Table(
                 R"({"level": 1, "enemySlots": 18446744073709551615, "totalEnemies": 8, "maxEnemiesOnGround": 2})"),
             "levels[0].enemySlots is 18446744073709551615, expected 1..24"},
            {Table(
                 R"({"level": 1, "enemySlots": 5, "totalEnemies": 8, "maxEnemiesOnGround": 2, "mix": {"sedan": 1}, "always": ["van"]})"),
             "levels[0].always: \"van\" is not in the level's mix"},
            {Table(
                 R"({"level": 1, "enemySlots": 2, "totalEnemies": 8, "maxEnemiesOnGround": 2, "mix": {"sedan": 1, "van": 1}, "always": ["sedan", "van"]})"),
             "levels[0].always lists 2 kinds, more than the enemySlots leave room for"},
            {Table(
                 R"({"level": 1, "enemySlots": 5, "totalEnemies": 8, "maxEnemiesOnGround": 2, "mix": {"sedan": 1}, "always": "sedan"})"),
             "levels[0].always must be a list of enemy kinds of the mix"},
        }) {
        auto table = LevelTable::Parse(c.text);
        ASSERT_FALSE(table) << c.mentions;
        EXPECT_NE(table.error().message.find(c.mentions), std::string::npos)
            << table.error().message;
    }
}

TEST(LevelTableTest, LoadNamesTheFileAndReadsOnlyRegularFiles) {
    lf::test::ScratchDir dir;
    // The file is valid but for the extra top field, so the message has to be the path, a colon
    // and then the parser's own text.
    std::ofstream(dir / "levels.json") << Table(kRow1, "\"extra\": 1, ");
    auto bad = LevelTable::Load(dir / "levels.json");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find((dir / "levels.json").string() + ": levels: unknown field"),
              std::string::npos)
        << bad.error().message;
    // /dev/zero has no end, so a loader that began reading before checking the kind of file would
    // not return.
    auto device = LevelTable::Load("/dev/zero");
    ASSERT_FALSE(device);
    EXPECT_NE(device.error().message.find("not a regular file"), std::string::npos);
}

}  // namespace
