/*
 * Runs the same reads and writes against a memory store, an SQLite store and an SQLite store that
 * is closed and opened again before the checks, so the three must behave alike. StoreUnderTest
 * hides which one is in use; the tests write through it, call ReopenIfSaved and then check. One
 * suite crosses the store kinds with a table of stored value, requested type and fallback. The
 * other covers replacing, listing and deleting entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/settings/MemorySettings.h"
#include "platform/settings/SqliteSettings.h"
#include "support/ScratchDir.h"

namespace lf {
namespace {

using test::ScratchDir;

// Sqlite is checked through the store that did the writing; SqliteReopened closes it first, so the
// values have to come back from the file.
enum class StoreKind { Memory, Sqlite, SqliteReopened };

// One store of the kind under test; Reopen() makes a saved store read back from its file.
class StoreUnderTest {
public:
    explicit StoreUnderTest(StoreKind kind) : kind_(kind) { Reopen(); }

    Settings& operator*() { return *store_; }
    Settings* operator->() { return store_.get(); }

    void Reopen() {
        // A memory store has no file to read back from, so the first one is kept; replacing it
        // would lose its entries.
        if (kind_ == StoreKind::Memory) {
            if (!store_) store_ = std::make_unique<MemorySettings>();
            return;
        }
        // Destroy the old store first. Assigning the new one directly would run Open on the same
        // directory while the old store was still alive.
        store_.reset();
        store_ = SqliteSettings::Open(dir_.path(), log_, lf::test::kSettingsId);
        // Open can hand back a memory store when the database is unusable, and that would pass
        // these tests without touching SQLite.
        EXPECT_NE(dynamic_cast<SqliteSettings*>(store_.get()), nullptr);
        // front() is evaluated only when the expectation fails, so there is a line to show.
        EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
    }
    void ReopenIfSaved() {
        if (kind_ == StoreKind::SqliteReopened) Reopen();
    }

private:
    StoreKind kind_;
    ScratchDir dir_;
    CapturedLog log_;
    // Declared last so that it is destroyed first, while the log and the directory it was opened
    // with still exist.
    std::unique_ptr<Settings> store_;
};

enum class Read { Int, Float, String };

struct ReadCase {
    const char* name;
    // nullopt means the key is never written, which is not the same as a stored zero or empty
    // string.
    std::optional<Settings::Value> stored;
    Read read;
    // nullopt calls the getter without a fallback argument. Otherwise the type held must match
    // read, or std::get throws in ReadBack.
    std::optional<Settings::Value> fallback;
    Settings::Value expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// The literal types matter: 0 makes an int value and 0.0f a float one, and values of different
// types never compare equal. IntAsFloatIsZero, with 42 stored and no fallback, therefore expects
// 0.0f and would fail on 42.0f or on an int 0.
const ReadCase kReadCases[] = {
    {"AbsentIntIsZero", std::nullopt, Read::Int, std::nullopt, 0},
    {"AbsentIntIsFallback", std::nullopt, Read::Int, 7, 7},
    {"AbsentFloatIsZero", std::nullopt, Read::Float, std::nullopt, 0.0f},
    {"AbsentFloatIsFallback", std::nullopt, Read::Float, 2.5f, 2.5f},
    {"AbsentStringIsEmpty", std::nullopt, Read::String, std::nullopt, std::string()},
    {"AbsentStringIsFallback", std::nullopt, Read::String, std::string("none"),
     std::string("none")},
    {"IntReadsBack", 42, Read::Int, std::nullopt, 42},
    {"IntBeatsFallback", -42, Read::Int, 5, -42},
    {"StoredZeroBeatsFallback", 0, Read::Int, 5, 0},
    {"IntAsFloatIsFallback", 42, Read::Float, 1.5f, 1.5f},
    {"IntAsFloatIsZero", 42, Read::Float, std::nullopt, 0.0f},
    {"IntAsStringIsFallback", 42, Read::String, std::string("d"), std::string("d")},
    {"FloatReadsBack", 3.25f, Read::Float, std::nullopt, 3.25f},
    {"FloatBeatsFallback", 3.25f, Read::Float, 9.0f, 3.25f},
    {"FloatAsIntIsFallback", 3.0f, Read::Int, 9, 9},
    {"FloatAsStringIsEmpty", 3.0f, Read::String, std::nullopt, std::string()},
    {"StringReadsBack", std::string("hello"), Read::String, std::nullopt, std::string("hello")},
    {"StringBeatsFallback", std::string("hello"), Read::String, std::string("x"),
     std::string("hello")},
    {"StoredEmptyStringBeatsFallback", std::string(), Read::String, std::string("x"),
     std::string()},
    {"NumericStringAsIntIsFallback", std::string("12"), Read::Int, -1, -1},
    {"StringAsFloatIsZero", std::string("1.5"), Read::Float, std::nullopt, 0.0f},
};

// Wraps the result of the typed getter in a Value, so that one comparison in the test covers all
// three types.
Settings::Value ReadBack(const Settings& settings, std::string_view key, const ReadCase& c) {
    switch (c.read) {
        case Read::Int:
            return c.fallback ? settings.GetInt(key, std::get<int>(*c.fallback))
                              : settings.GetInt(key);
        case Read::Float:
            return c.fallback ? settings.GetFloat(key, std::get<float>(*c.fallback))
                              : settings.GetFloat(key);
        case Read::String:
            return c.fallback ? settings.GetString(key, std::get<std::string>(*c.fallback))
                              : settings.GetString(key);
    }
    return {};
}

const char* KindName(StoreKind kind) {
    switch (kind) {
        case StoreKind::Memory:
            return "Memory";
        case StoreKind::Sqlite:
            return "Sqlite";
        case StoreKind::SqliteReopened:
            return "SqliteReopened";
    }
    return "";
}

class SettingsReadTest : public testing::TestWithParam<std::tuple<StoreKind, ReadCase>> {};

TEST_P(SettingsReadTest, TypedReadGivesStoredValueOrFallback) {
    const auto& [kind, c] = GetParam();
    StoreUnderTest store(kind);
    // An unrelated entry, so that the absent cases search a store that is not empty.
    store->Set("other", std::string("noise"));
    if (c.stored) store->Set("key", *c.stored);
    store.ReopenIfSaved();

    EXPECT_EQ(ReadBack(*store, "key", c), c.expected);
    // A read of the wrong type must leave the entry alone: after 42 is read as a float, Find still
    // gives the int 42. For an absent key both sides are nullopt.
    EXPECT_EQ(store->Find("key"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(AllStores, SettingsReadTest,
                         testing::Combine(testing::Values(StoreKind::Memory, StoreKind::Sqlite,
                                                          StoreKind::SqliteReopened),
                                          testing::ValuesIn(kReadCases)),
                         [](const testing::TestParamInfo<SettingsReadTest::ParamType>& info) {
                             // Gives names such as Memory_IntReadsBack. The store kind has to be
                             // part of the name, because each case runs once per kind and gtest
                             // needs unique names.
                             return std::string(KindName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

class SettingsStoreTest : public testing::TestWithParam<StoreKind> {};

TEST_P(SettingsStoreTest, NewerValueReplacesOlderOneOfAnotherType) {
    StoreUnderTest store(GetParam());
    store->SetInt("volume", 80);
    store->SetString("volume", "loud");
    store.ReopenIfSaved();

    // The string took the place of the int, so an int read meets the wrong type and gives the
    // fallback.
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    EXPECT_EQ(store->GetString("volume"), "loud");
    // A store that kept one entry per type would list two here.
    EXPECT_EQ(store->All().size(), 1u);
}

TEST_P(SettingsStoreTest, AllListsEveryEntryOrderedByKey) {
    StoreUnderTest store(GetParam());
    // Written out of key order, and alpha twice, so insertion order cannot pass for key order and
    // the second alpha has to win.
    store->SetString("zeta", "last");
    store->SetInt("alpha", 1);
    store->SetFloat("mid", 0.5f);
    store->SetInt("alpha", 2);
    store.ReopenIfSaved();

    const std::vector<Settings::Entry> all = store->All();
    // Stops the test on a wrong count, since the indexing below needs three entries.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "alpha");
    EXPECT_EQ(all[0].value, Settings::Value(2));
    EXPECT_EQ(all[1].key, "mid");
    EXPECT_EQ(all[1].value, Settings::Value(0.5f));
    EXPECT_EQ(all[2].key, "zeta");
    EXPECT_EQ(all[2].value, Settings::Value(std::string("last")));
}

TEST_P(SettingsStoreTest, DeleteAllLeavesAnEmptyStoreThatStillTakesWrites) {
    StoreUnderTest store(GetParam());
    store->SetInt("coins", 300);
    store->SetString("name", "Ace");
    store->DeleteAll();
    // Written after the deletion but before the reopen, so the reopened store must have lost the
    // old entries and kept this one.
    store->SetInt("after", 1);
    store.ReopenIfSaved();

    EXPECT_FALSE(store->Find("coins"));
    EXPECT_EQ(store->GetString("name", "gone"), "gone");
    ASSERT_EQ(store->All().size(), 1u);
    EXPECT_EQ(store->GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(AllStores, SettingsStoreTest,
                         testing::Values(StoreKind::Memory, StoreKind::Sqlite,
                                         StoreKind::SqliteReopened),
                         [](const testing::TestParamInfo<StoreKind>& info) {
                             return std::string(KindName(info.param));
                         });

}  // namespace
}  // namespace lf
