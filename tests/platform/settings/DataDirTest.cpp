/*
 * Checks which default data directory is chosen for a table of environments. Each case forces
 * XDG_DATA_HOME and HOME to a value or to unset, calls DefaultDataDir and compares the path. The
 * two guards then restore the environment, so cases do not affect each other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/settings/DataDir.h"

namespace lf {
namespace {

// Sets or clears one environment variable and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before the environment changes, since the pointer from getenv may not stay valid
        // after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Kept as a bare pointer, so the string must outlive the guard; the test passes literals.
    const char* name_;
    // Empty when the variable was unset, which makes the destructor unset it again rather than
    // leave it as an empty string.
    std::optional<std::string> old_;
};

struct DataDirCase {
    const char* name;
    // nullopt unsets the variable, while an empty string sets it to nothing.
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

void PrintTo(const DataDirCase& c, std::ostream* out) {
    *out << c.name;
}

const DataDirCase kDataDirCases[] = {
    {"XdgWins", "/xdg/data", "/home/ace", "/xdg/data/lanefire"},
    {"XdgWithoutHome", "/xdg/data", std::nullopt, "/xdg/data/lanefire"},
    {"HomeWhenXdgUnset", std::nullopt, "/home/ace", "/home/ace/.local/share/lanefire"},
    {"HomeWhenXdgEmpty", "", "/home/ace", "/home/ace/.local/share/lanefire"},
    {"HomeWhenXdgRelative", "data/here", "/home/ace", "/home/ace/.local/share/lanefire"},
    {"WorkingDirWhenNeither", std::nullopt, std::nullopt, "./lanefire-data"},
    {"WorkingDirWhenHomeEmpty", std::nullopt, "", "./lanefire-data"},
};

class DataDirTest : public testing::TestWithParam<DataDirCase> {};

TEST_P(DataDirTest, FollowsXdgThenHomeThenWorkingDirectory) {
    const DataDirCase& c = GetParam();
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir("lanefire"), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Environment, DataDirTest, testing::ValuesIn(kDataDirCases),
                         [](const testing::TestParamInfo<DataDirCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lf
