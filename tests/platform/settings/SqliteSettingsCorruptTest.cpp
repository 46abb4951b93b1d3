/*
 * Damages a settings file in many ways and checks that opening it sets the file aside unchanged,
 * logs one line and starts an empty store. Each DamageCase puts a bad file into a scratch
 * directory; the parameterized test opens it, finds the kept copy by name, compares its bytes and
 * then reopens the fresh store. Two further tests cover the -wal and -shm files beside the
 * database and two damaged files in a row.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SqliteSettings.h"
#include "support/ScratchDir.h"

namespace lf {
namespace {

using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

std::string RandomBytes(std::size_t count) {
    // The fixed seed makes a failure repeatable. Each call starts over, so calls with the same
    // count return the same bytes.
    std::mt19937 random(1234);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A real settings file, closed cleanly, large enough to span many pages.
void WriteRealStore(const std::filesystem::path& dir) {
    CapturedLog log;
    // Declared after the log, so the store is closed first on return; the damage steps touch the
    // file only after that.
    auto store = SqliteSettings::Open(dir, log, lf::test::kSettingsId);
    // 300 values of 100 letters are 30,000 bytes of text alone, so ScribbledPages, stepping by
    // 4096 bytes, hits at least seven places.
    for (int i = 0; i < 300; ++i) {
        store->SetString("key" + std::to_string(i),
                         std::string(100, static_cast<char>('a' + i % 26)));
    }
}

void ExecuteSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, which lets a case build a foreign database from
    // nothing.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void Truncate(const std::filesystem::path& file, std::uintmax_t size) {
    std::filesystem::resize_file(file, size);
}

struct DamageCase {
    const char* name;
    // Gets the directory that Open will be given and the path of settings.db in it, and must leave
    // a file at that path.
    std::function<void(const std::filesystem::path& dir, const std::filesystem::path& file)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

const DamageCase kDamageCases[] = {
    {"Text", [](auto&, auto& file) { WriteBytes(file, "these are my settings\n"); }},
    {"RandomBytes", [](auto&, auto& file) { WriteBytes(file, RandomBytes(8192)); }},
    {"TruncatedToHalf",
     [](auto& dir, auto& file) {
         WriteRealStore(dir);
         Truncate(file, std::filesystem::file_size(file) / 2);
     }},
    // SQLite alone would take a file shorter than its header as a new, empty database.
    {"TruncatedToOneByte",
     [](auto& dir, auto& file) {
         WriteRealStore(dir);
         Truncate(file, 1);
     }},
    {"TruncatedAfterTheMagic",
     [](auto& dir, auto& file) {
         WriteRealStore(dir);
         // These 16 bytes are the whole SQLite magic string, so a check of that string alone would
         // accept the file.
         Truncate(file, 16);
     }},
    {"OneStrayByte", [](auto&, auto& file) { WriteBytes(file, "\n"); }},
    {"TruncatedInsideHeader",
     [](auto& dir, auto& file) {
         WriteRealStore(dir);
         // The SQLite header takes 100 bytes. This cut keeps the page size at offset 16 but ends
         // just before the user version at offset 60.
         Truncate(file, 60);
     }},
    {"TruncatedInsideFirstPage",
     [](auto& dir, auto& file) {
         WriteRealStore(dir);
         // Keeps the whole header but, with pages of 1024 bytes or more, only part of the first
         // page.
         Truncate(file, 1000);
     }},
    {"ScribbledPages",
     [](auto& dir, auto& file) {
         WriteRealStore(dir);
         std::string bytes = ReadBytes(file);
         // Starting at 4096 leaves the header intact. The bound keeps each 64-byte patch inside
         // the string, so the file keeps its length.
         for (std::size_t at = 4096; at + 64 < bytes.size(); at += 4096) {
             bytes.replace(at, 64, RandomBytes(64));
         }
         WriteBytes(file, bytes);
     }},
    {"PageNoTreeUses",
     [](auto& dir, auto& file) {
         // Every entry still reads fine; only the integrity check notices the stray page.
         WriteRealStore(dir);
         std::string bytes = ReadBytes(file);
         // The step through unsigned char keeps a byte such as 0x80 at 128; a signed char would be
         // widened to a huge number.
         const auto byteAt = [&bytes](std::size_t at) {
             return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
         };
         // The header holds the page size big-endian at offset 16: bytes 0x10 and 0x00 give 16 <<
         // 8 | 0 = 4096.
         const std::uint32_t pageSize = byteAt(16) << 8 | byteAt(17);
         // The extra one counts the page appended below: 40,960 bytes in pages of 4096 give 10 + 1
         // = 11.
         const std::uint32_t pages = static_cast<std::uint32_t>(bytes.size() / pageSize) + 1;
         bytes.append(pageSize, '\0');
         // Stores the new page count big-endian at offset 28, the header's database size; 11 pages
         // become the bytes 0, 0, 0, 11. Without this the added page would lie past the recorded
         // end of the database.
         for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>(pages >> (24 - 8 * i));
         WriteBytes(file, bytes);
     }},
    {"OtherProgramsDatabase",
     [](auto&, auto& file) { ExecuteSql(file, "CREATE TABLE scores (name TEXT, points INT)"); }},
    {"SettingsTableOfOtherColumns",
     [](auto&, auto& file) {
         // The table has the right name but only two columns, while rows of the store's own table
         // take three values.
         ExecuteSql(file,
                    "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                    "PRAGMA application_id = 1279348293; PRAGMA user_version = 1;");
     }},
    {"UnknownSchemaVersion",
     [](auto& dir, auto& file) {
         WriteRealStore(dir);
         // The entries stay intact and only the version number changes, yet the file must still be
         // set aside rather than read.
         ExecuteSql(file, "PRAGMA user_version = 7");
     }},
};

// "settings.db.corrupt-YYYYMMDD-HHMMSS". Spelt out by hand: std::regex trips GCC's
// maybe-uninitialized warning in sanitizer builds.
bool IsStampedCopyName(const std::string& name) {
    const std::string prefix = "settings.db.corrupt-";
    // Checking the length first means the loop sees exactly 15 characters: eight digits, a dash
    // and six digits.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 15) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        // The dash is at index 8 of the stamp and the rest must be digits. Whether they form a
        // real date is not checked.
        const bool dash = i == prefix.size() + 8;
        if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& dir,
                                              const std::string& prefix) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The prefix settings.db.corrupt- leaves out copies of the sidecar files, whose names go
        // on with -wal or -shm after settings.db.
        if (entry.path().filename().string().starts_with(prefix)) kept.push_back(entry.path());
    }
    // directory_iterator gives entries in no fixed order.
    std::sort(kept.begin(), kept.end());
    return kept;
}

class SqliteSettingsCorruptTest : public testing::TestWithParam<DamageCase> {};

TEST_P(SqliteSettingsCorruptTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    ScratchDir dir;
    const std::filesystem::path file = dir / "settings.db";
    GetParam().damage(dir.path(), file);
    // Read before Open touches the file, as the reference for the kept copy.
    const std::string damaged = ReadBytes(file);

    CapturedLog log;
    auto store = SqliteSettings::Open(dir.path(), log, lf::test::kSettingsId);
    // A memory store would be empty too, so only the type shows that a new database was started.
    ASSERT_NE(dynamic_cast<SqliteSettings*>(store.get()), nullptr);
    EXPECT_TRUE(store->All().empty());

    const auto kept = KeptCopies(dir.path(), "settings.db.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(IsStampedCopyName(kept[0].filename().string())) << kept[0];
    EXPECT_EQ(ReadBytes(kept[0]), damaged);

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(file.string()), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(kept[0].string()), std::string::npos) << log.lines[0];

    store->SetInt("fresh", 1);
    // Close before reopening. The separate log then shows that the second Open had nothing to
    // report.
    store.reset();
    CapturedLog reopenLog;
    store = SqliteSettings::Open(dir.path(), reopenLog, lf::test::kSettingsId);
    EXPECT_EQ(store->GetInt("fresh"), 1);
    EXPECT_TRUE(reopenLog.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Damage, SqliteSettingsCorruptTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SqliteSettingsCorruptSidecarTest, SidecarFilesMoveAlongWithTheSameSuffix) {
    ScratchDir dir;
    const std::filesystem::path file = dir / "settings.db";
    WriteBytes(file, "garbage main file");
    WriteBytes(dir / "settings.db-wal", "garbage log");
    WriteBytes(dir / "settings.db-shm", "garbage index");

    CapturedLog log;
    auto store = SqliteSettings::Open(dir.path(), log, lf::test::kSettingsId);
    ASSERT_NE(dynamic_cast<SqliteSettings*>(store.get()), nullptr);

    const auto kept = KeptCopies(dir.path(), "settings.db.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    // What follows settings.db in the copy's name, as in .corrupt-YYYYMMDD-HHMMSS; the sidecar
    // copies must end in the same stamp.
    const std::string suffix =
        kept[0].filename().string().substr(std::string("settings.db").size());
    EXPECT_EQ(ReadBytes(dir / ("settings.db-wal" + suffix)), "garbage log");
    // SQLite rebuilds the shared-memory index while reading, so only its presence is kept.
    EXPECT_TRUE(std::filesystem::exists(dir / ("settings.db-shm" + suffix)));

    store->SetString("fresh", "start");
    store.reset();
    store = SqliteSettings::Open(dir.path(), log, lf::test::kSettingsId);
    EXPECT_EQ(store->GetString("fresh"), "start");
    // Still the line from the first Open, so the reopen added none.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SqliteSettingsCorruptRepeatTest, EachDamagedFileKeepsItsOwnCopy) {
    ScratchDir dir;
    const std::filesystem::path file = dir / "settings.db";
    CapturedLog log;
    WriteBytes(file, "first damaged file");
    // The returned store is dropped at once, which closes it before the file is overwritten.
    SqliteSettings::Open(dir.path(), log, lf::test::kSettingsId);
    WriteBytes(file, "second damaged file");
    SqliteSettings::Open(dir.path(), log, lf::test::kSettingsId);

    const auto kept = KeptCopies(dir.path(), "settings.db.corrupt-");
    // Both opens can fall within the same second of the stamp, and there must still be two copies.
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(kept[0]), ReadBytes(kept[1])};
    // Ordered by content, as the order of the copies' names need not match the order of the
    // damage.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace lf
