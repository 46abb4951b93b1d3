/*
 * Exercises the SQLite store on a real database file: exact round trips of values and keys, reads
 * served from memory, folding of the log while the store is open, and the behaviour when opening
 * or saving fails. The fixture gives each test its own directory and log. Tests that reopen
 * destroy one store, often by leaving a scope, before they call OpenStore again. Failed writes are
 * provoked by a process-wide file size limit that NoFileWrites holds for a scope.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/MemorySettings.h"
#include "platform/settings/SqliteSettings.h"
#include "support/ScratchDir.h"

namespace lf {
namespace {

using test::ScratchDir;
using test::WriteBytes;

class SqliteSettingsTest : public testing::Test {
protected:
    // Each call opens the same directory and shares one log, so log lines add up over the reopens
    // of a test.
    std::unique_ptr<Settings> OpenStore() {
        auto store = SqliteSettings::Open(dir_.path(), log_, lf::test::kSettingsId);
        EXPECT_NE(dynamic_cast<SqliteSettings*>(store.get()), nullptr);
        return store;
    }

    // As fixture members these outlive the stores, which the tests hold as locals.
    ScratchDir dir_;
    CapturedLog log_;
};

TEST_F(SqliteSettingsTest, OpenCreatesTheDataDirectoryWithItsParents) {
    // Neither a nor b exists yet, so Open has to create the whole chain.
    const std::filesystem::path nested = dir_ / "a" / "b" / "lanefire";
    auto store = SqliteSettings::Open(nested, log_, lf::test::kSettingsId);

    EXPECT_NE(dynamic_cast<SqliteSettings*>(store.get()), nullptr);
    EXPECT_TRUE(std::filesystem::exists(nested / "settings.db"));
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SqliteSettingsTest, ValuesOfEveryTypeSurviveReopening) {
    // The length is given because a string built from the bare literal would stop at the NUL: 6 +
    // 1 + 5 = 12 characters.
    const std::string withNul("before\0after", 12);
    const std::string longText(100000, 'x');
    {
        // The enclosing scope closes this store before the next one opens the file.
        auto store = OpenStore();
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetString("utf8", "Straße \xF0\x9F\x9A\x97");
        store->SetString("nul", withNul);
        store->SetString("long", longText);
        store->SetString("empty", "");
        store->SetInt("changed", 1);
        store->SetInt("changed", 2);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetString("utf8"), "Straße \xF0\x9F\x9A\x97");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString("long"), longText);
    // Find tells a stored empty string from a missing key; GetString gives an empty string for
    // both.
    EXPECT_EQ(store->Find("empty"), Settings::Value(std::string()));
    EXPECT_EQ(store->GetInt("changed"), 2);
    // Eight writes leave seven entries, because changed was written twice.
    EXPECT_EQ(store->All().size(), 7u);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SqliteSettingsTest, FloatsReadBackBitIdentical) {
    // Kept and compared as bits, because == would not do: -0.0f equals 0.0f, and a NaN differs
    // even from itself.
    const std::vector<std::uint32_t> patterns = {
        std::bit_cast<std::uint32_t>(0.1f),
        std::bit_cast<std::uint32_t>(-0.0f),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::infinity()),
        0x7FC12345u,  // a quiet NaN with a payload
        0xFF800001u,  // a negative signalling NaN
    };
    {
        auto store = OpenStore();
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            store->SetFloat("f" + std::to_string(i), std::bit_cast<float>(patterns[i]));
        }
    }
    auto store = OpenStore();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        auto value = store->Find("f" + std::to_string(i));
        ASSERT_TRUE(value && std::holds_alternative<float>(*value)) << i;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*value)), patterns[i]) << i;
    }
}

TEST_F(SqliteSettingsTest, DeleteAllSurvivesReopening) {
    {
        auto store = OpenStore();
        store->SetInt("coins", 500);
        store->SetString("car", "red");
    }
    {
        auto store = OpenStore();
        // Shows that the entries reached the file, so the deletion has something saved to remove.
        ASSERT_EQ(store->All().size(), 2u);
        store->DeleteAll();
    }
    auto store = OpenStore();
    EXPECT_TRUE(store->All().empty());
    EXPECT_EQ(store->GetInt("coins", -1), -1);
}

TEST_F(SqliteSettingsTest, KeysWithQuotesAndSqlAreStoredLiterally) {
    // Quotes, SQL text, wildcard and parameter signs, an empty key and two keys that differ only
    // after a NUL must each stay a key of their own.
    const std::vector<std::string> keys = {
        "it's",
        "\"double\"",
        "'; DROP TABLE settings; --",
        "\" OR 1=1 --",
        "100%_like",
        "?1",
        "back\\slash",
        "semi;colon",
        "",
        std::string("nul\0key", 7),
        std::string("nul\0kez", 7),
    };
    {
        auto store = OpenStore();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Values start at 1 so that a lost key, which reads as 0, cannot pass for the first
            // one.
            store->SetInt(keys[i], static_cast<int>(i) + 1);
        }
    }
    auto store = OpenStore();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    }
    const std::vector<Settings::Entry> all = store->All();
    ASSERT_EQ(all.size(), keys.size());
    for (const Settings::Entry& entry : all) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), entry.key), keys.end()) << entry.key;
    }
    // Had keys been cut at the NUL, the last two would have merged into one entry named nul.
    EXPECT_FALSE(store->Find("nul"));
}

TEST_F(SqliteSettingsTest, ReadsComeFromMemoryNotTheFile) {
    auto store = OpenStore();
    store->SetInt("lives", 3);

    // A second connection changes the table while the store is open. The store must go on giving
    // its own values: 3 for lives and nothing for extra.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "settings.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE settings SET value = 99", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO settings VALUES ('extra', 'int', 1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    EXPECT_EQ(store->GetInt("lives"), 3);
    EXPECT_FALSE(store->Find("extra"));
}

// The write-ahead log is folded back into the file while the game runs, not only at quit:
// a long session must not leave every change of the run in an ever-growing log.
TEST_F(SqliteSettingsTest, TheLogIsFoldedIntoTheFileWhileTheStoreIsOpen) {
    auto store = OpenStore();
    const std::string page(2000, 'p');
    // 3000 values of 2000 characters are 6,000,000 bytes, the size the main file has to reach
    // below.
    for (int i = 0; i < 3000; ++i) store->SetString("slot." + std::to_string(i), page);

    const std::filesystem::path file = dir_ / "settings.db";
    const auto folded = [&] {
        std::error_code error;
        return std::filesystem::file_size(file, error) >= 3000u * page.size();
    };
    // Folding may still be going on when the writes return, so the size is polled for up to 20
    // seconds and the wait ends as soon as it is reached.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!folded() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(folded()) << std::filesystem::file_size(file) << " bytes in the file";
    // The store must still take writes and give back earlier values after the folding.
    store->SetInt("after", 1);
    EXPECT_EQ(store->GetString("slot.2999"), page);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SqliteSettingsTest, UncreatableDirectoryFallsBackToMemory) {
    // A plain file stands where a directory is needed, so lanefire cannot be created below it,
    // whatever rights the test runs with.
    WriteBytes(dir_ / "plain-file", "not a directory");
    const std::filesystem::path dataDir = dir_ / "plain-file" / "lanefire";
    auto store = SqliteSettings::Open(dataDir, log_, lf::test::kSettingsId);

    ASSERT_NE(dynamic_cast<MemorySettings*>(store.get()), nullptr);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find(dataDir.string()), std::string::npos) << log_.lines[0];
    store->SetInt("still", 1);
    EXPECT_EQ(store->GetInt("still"), 1);
}

TEST_F(SqliteSettingsTest, UnopenableDatabaseFallsBackToMemoryAndLeavesItAlone) {
    // A directory named settings.db cannot be opened as a database. The entry inside it shows
    // later that it was neither moved nor deleted.
    std::filesystem::create_directories(dir_ / "settings.db" / "inside");
    auto store = SqliteSettings::Open(dir_.path(), log_, lf::test::kSettingsId);

    ASSERT_NE(dynamic_cast<MemorySettings*>(store.get()), nullptr);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find((dir_ / "settings.db").string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "settings.db" / "inside"));
    store->SetString("still", "works");
    EXPECT_EQ(store->GetString("still"), "works");
}

// Makes every write to a regular file fail, as on a full disk.
class NoFileWrites {
public:
    NoFileWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Writing past the limit raises SIGXFSZ, which by default ends the process; with the
        // signal ignored, the write fails with an error instead. It is therefore ignored before
        // the limit drops, and the destructor raises the limit before it restores the handler.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        // Only the soft limit goes to 0. A lowered hard limit could not be raised again by an
        // unprivileged process.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileWrites() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SqliteSettingsTest, FailedWritesAreLoggedOnceAndKeptInMemory) {
    auto store = OpenStore();
    store->SetInt("saved", 1);
    {
        // Starts after one good save, so the store is open and working when its writes begin to
        // fail.
        NoFileWrites full;
        store->SetInt("best", 900);
        store->SetString("name", "Ace");
        store->DeleteAll();
        store->SetFloat("volume", 0.5f);
    }
    // Four changes were made under the limit, but only one line is expected for them.
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("could not save"), std::string::npos) << log_.lines[0];
    EXPECT_NE(log_.lines[0].find((dir_ / "settings.db").string()), std::string::npos);
    // DeleteAll took effect in memory although nothing could be saved, and the float set after it
    // is kept.
    EXPECT_FALSE(store->Find("saved"));
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);

    // With the limit lifted, saving must work again, so this value has to come back from the file
    // after the reopen.
    store->SetInt("later", 7);
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("later"), 7);
}

}  // namespace
}  // namespace lf
