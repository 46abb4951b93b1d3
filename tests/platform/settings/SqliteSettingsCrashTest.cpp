/*
 * Checks that settings writes outlive a process that is killed without any shutdown. The parent
 * runs a case's first writes and closes the store, then forks a child that opens the same
 * directory, makes the last writes and sends itself SIGKILL. Once the child is gone, the parent
 * opens the store again and compares its entries with the expected list.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SqliteSettings.h"
#include "support/ScratchDir.h"

namespace lf {
namespace {

using test::ScratchDir;

struct CrashCase {
    const char* name;
    std::function<void(Settings&)> before;  // done and closed normally first
    std::function<void(Settings&)> last;    // the process is killed right after these return
    // Must be in key order, because the test compares it by index with the result of All.
    std::vector<Settings::Entry> expected;
};

void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.name;
}

const CrashCase kCrashCases[] = {
    {"SetsOfEveryType",
     [](Settings&) {},
     [](Settings& s) {
         s.SetInt("best", 12345);
         s.SetFloat("volume", 0.3f);
         s.SetString("driver", "Ace");
     },
     {{"best", 12345}, {"driver", std::string("Ace")}, {"volume", 0.3f}}},
    {"Overwrite",
     [](Settings& s) { s.SetInt("best", 1); },
     [](Settings& s) { s.SetInt("best", 2); },
     {{"best", 2}}},
    // Enough writes to fold the log into the file several times while the process runs.
    {"ManyWritesWhileTheLogIsFolded",
     [](Settings& s) { s.SetInt("best", 1); },
     [](Settings& s) {
         // i % 8 cycles through eight keys, so each ends with its last write: shots.0 with 3992 =
         // 8 * 499, shots.7 with 3999.
         for (int i = 0; i < 4000; ++i) s.SetInt("shots." + std::to_string(i % 8), i);
     },
     {{"best", 1},
      {"shots.0", 3992},
      {"shots.1", 3993},
      {"shots.2", 3994},
      {"shots.3", 3995},
      {"shots.4", 3996},
      {"shots.5", 3997},
      {"shots.6", 3998},
      {"shots.7", 3999}}},
    {"DeleteAll",
     [](Settings& s) {
         s.SetInt("best", 1);
         s.SetString("car", "red");
     },
     [](Settings& s) { s.DeleteAll(); },
     {}},
    {"DeleteAllThenSet",
     [](Settings& s) { s.SetInt("best", 1); },
     [](Settings& s) {
         s.DeleteAll();
         s.SetInt("fresh", 5);
     },
     {{"fresh", 5}}},
};

class SqliteSettingsCrashTest : public testing::TestWithParam<CrashCase> {};

TEST_P(SqliteSettingsCrashTest, WritesSurviveSigkillRightAfterTheyReturn) {
    const CrashCase& c = GetParam();
    ScratchDir dir;
    CapturedLog log;
    // The temporary store is destroyed at the end of this statement, so no open SQLite connection
    // is carried across the fork.
    c.before(*SqliteSettings::Open(dir.path(), log, lf::test::kSettingsId));

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        CapturedLog childLog;
        auto store = SqliteSettings::Open(dir.path(), childLog, lf::test::kSettingsId);
        c.last(*store);
        // SIGKILL cannot be caught, so no destructor runs and the store is never closed.
        raise(SIGKILL);
        // Should raise fail, this ends the child before it could go on as a second test runner.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Any other end of the child would mean that the kill itself was not tested.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    auto store = SqliteSettings::Open(dir.path(), log, lf::test::kSettingsId);
    ASSERT_NE(dynamic_cast<SqliteSettings*>(store.get()), nullptr);
    const std::vector<Settings::Entry> all = store->All();
    ASSERT_EQ(all.size(), c.expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].key, c.expected[i].key);
        EXPECT_EQ(all[i].value, c.expected[i].value) << all[i].key;
    }
    // Covers the parent's opens before and after the fork; the child's own log is lost with it.
    EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Crash, SqliteSettingsCrashTest, testing::ValuesIn(kCrashCases),
                         [](const testing::TestParamInfo<CrashCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lf
