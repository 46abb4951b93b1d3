/*
 * Feeds good and bad content tables to the gun and enemy parsers, to their file loaders and
 * finally to the whole game. Small builders put together a valid JSON text with a slot for extra
 * fields, so a case differs from a valid table by just the text it adds. The parsers report a
 * failure as an error value whose message must name the culprit, the loaders must turn down
 * anything but a regular file of limited size, and the game must exit with status 1 and name the
 * file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/EnemyTable.h"
#include "content/GunTable.h"
#include "scenes/GameContent.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

using lf::test::ScratchDir;

// Accepts any model name, so that the enemy parser's check of models plays no part in these cases.
bool AnyModel(std::string_view) {
    return true;
}

// The extra text goes in as raw JSON just before the last field, so it has to end with a comma, or
// be empty.
std::string Gun(int n, const std::string& extra = "") {
    return "{\"gun\": " + std::to_string(n) +
           ", \"damagePerShot\": 20, \"fireRate\": 3, \"reloadDur\": 1, \"clipSize\": 12, "
           "\"clipPack\": 30, \"clipPrize\": 15, " +
           extra + "\"gunPrice\": 0}";
}
// Extra fields go to the first gun, which is why the expected messages say guns[0]. The remaining
// guns up to kGunCount are plain, so the table is complete and the addition is the sole reason for
// a refusal. Text in top comes before "guns" and needs its own trailing comma.
std::string Guns(const std::string& firstExtra, const std::string& top = "") {
    std::string list = Gun(1, firstExtra);
    for (int n = 2; n <= GunTable::kGunCount; ++n) list += ", " + Gun(n);
    return "{" + top + "\"guns\": [" + list + "]}";
}
// One kind is enough for a valid enemy table. Both arguments follow the same rule as for the guns:
// raw JSON with a trailing comma.
std::string Enemies(const std::string& extra, const std::string& top = "") {
    return "{" + top +
           "\"kinds\": [{\"name\": \"Sedan\", \"model\": \"Sedan\", \"paints\": [[1, 0, 0]], " +
           extra + "\"fullHealth\": 90, \"giveDamage\": 6, \"score\": 12}]}";
}

struct Case {
    const char* what;
    std::string text;
    const char* mentions;  // "" when the table is taken
};

TEST(ContentTablesTest, TheGunTableRefusesUnknownAndRepeatedFieldsNamingThem) {
    // The field given twice is clipSize: the row already has 12 and the extra text adds 90. The
    // number 1e400 is beyond the largest double, about 1.8e308, so it is turned down as JSON
    // before any field name is looked at.
    for (const Case& c : std::vector<Case>{
             {"valid", Guns(""), ""},
             {"a name the shop does not read", Guns("\"name\": \"Defender\", "),
              "guns[0]: unknown field 'name'"},
             {"a misspelt field", Guns("\"fireRat\": 9, "), "guns[0]: unknown field 'fireRat'"},
             {"a field twice", Guns("\"clipSize\": 90, "), "field 'clipSize' is given twice"},
             {"an unknown top field", Guns("", "\"version\": 2, "),
              "guns: unknown field 'version'"},
             {"a number no double holds", Guns("\"x\": 1e400, "), "not valid JSON"},
         }) {
        auto table = GunTable::Parse(c.text);
        if (*c.mentions == '\0') {
            // The streamed message is evaluated only when the expectation fails, so error() is not
            // called on a table that parsed.
            EXPECT_TRUE(table) << c.what << ": " << table.error().message;
        } else {
            ASSERT_FALSE(table) << c.what;
            EXPECT_NE(table.error().message.find(c.mentions), std::string::npos)
                << c.what << ": " << table.error().message;
        }
    }
}

TEST(ContentTablesTest, TheEnemyTableRefusesUnknownAndRepeatedFieldsNamingThem) {
    for (const Case& c : std::vector<Case>{
             {"valid", Enemies(""), ""},
             {"a misspelt field", Enemies("\"scor\": 4, "),
              "enemies: kinds[0]: unknown field 'scor'"},
             {"a field twice", Enemies("\"fullHealth\": 1, "), "field 'fullHealth' is given twice"},
             {"an unknown top field", Enemies("", "\"extra\": [], "),
              "enemies: unknown field 'extra'"},
         }) {
        auto table = EnemyTable::Parse(c.text, AnyModel);
        if (*c.mentions == '\0') {
            EXPECT_TRUE(table) << c.what << ": " << table.error().message;
        } else {
            ASSERT_FALSE(table) << c.what;
            EXPECT_NE(table.error().message.find(c.mentions), std::string::npos)
                << c.what << ": " << table.error().message;
        }
    }
}

// A pipe with no writer would block the start forever and a device would be read until the
// memory ran out: only a regular file of a bounded size is read, at once.
TEST(ContentTablesTest, TablesAreReadOnlyFromRegularFilesOfABoundedSize) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // One byte over the limit, the smallest size that must be refused. The two tables have their
    // own limits, so each loader gets its own file.
    std::ofstream(dir / "large.json") << std::string(GunTable::kMaxFileBytes + 1, ' ');
    std::ofstream(dir / "larger.json") << std::string(EnemyTable::kMaxFileBytes + 1, ' ');
    for (const char* path : {"fifo", "/dev/zero"}) {
        const std::filesystem::path file = dir / path;  // an absolute path stays as it is
        auto guns = GunTable::Load(file);
        ASSERT_FALSE(guns) << path;
        EXPECT_NE(guns.error().message.find("not a regular file"), std::string::npos)
            << guns.error().message;
        auto enemies = EnemyTable::Load(file, AnyModel);
        ASSERT_FALSE(enemies) << path;
        EXPECT_NE(enemies.error().message.find("not a regular file"), std::string::npos)
            << enemies.error().message;
    }
    auto guns = GunTable::Load(dir / "large.json");
    ASSERT_FALSE(guns);
    EXPECT_NE(guns.error().message.find("is larger than the"), std::string::npos);
    auto enemies = EnemyTable::Load(dir / "larger.json", AnyModel);
    ASSERT_FALSE(enemies);
    EXPECT_NE(enemies.error().message.find("is larger than the"), std::string::npos);
}

// The game itself, given such a table, says which file is wrong and exits 1.
TEST(ContentTablesTest, TheGameExitsWithAClearMessageOnABadTable) {
    const std::filesystem::path data = GameContent::DataDir();
    // Nine runs, three tables times three kinds of damage, each in a new folder so that one
    // damaged file cannot affect the next run.
    for (const char* table : {"guns.json", "enemies.json", "levels.json"}) {
        for (const char* kind : {"fifo", "zero", "unknown field"}) {
            ScratchDir dir;
            // The run takes its tables from this folder instead of the real one, so the undamaged
            // ones are needed too, and store.json with them.
            for (const char* file : {"guns.json", "enemies.json", "levels.json", "store.json"})
                std::filesystem::copy_file(data / file, dir / file);
            std::filesystem::remove(dir / table);
            // As a std::string the comparisons below go by the text; comparing two char pointers
            // would go by address.
            std::string kindText = kind;
            if (kindText == "fifo") {
                ASSERT_EQ(::mkfifo((dir / table).c_str(), 0600), 0);
            } else if (kindText == "zero") {
                // The name is a link here, so the check for a regular file has to look at what the
                // link leads to.
                std::filesystem::create_symlink("/dev/zero", dir / table);
            } else {
                std::ofstream(dir / table) << "{\"surplus\": 1}";
            }
            auto run =
                RunLanefire("--headless --frames 2", "LANEFIRE_DATA_DIR=" + dir.path().string());
            EXPECT_EQ(run.status, 1) << table << " " << kind << ": " << run.output;
            EXPECT_NE(run.output.find((dir / table).string()), std::string::npos)
                << table << " " << kind << ": " << run.output;
        }
    }
}

}  // namespace
