#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "scenes/GameContent.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

using lf::test::ReadBytes;
using lf::test::ScratchDir;
using lf::test::WriteBytes;

RunResult Shell(const std::string& command) {
    RunResult r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// One install into a scratch prefix, shared by the tests below: installing copies the
// whole binary, so it is done once.
class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new ScratchDir;
        auto run = Shell(std::string(CMAKE_COMMAND) + " --install " + Quoted(LANEFIRE_BUILD_DIR) +
                         " --prefix " + Quoted(prefix_->path()));
        installOutput_ = new std::string(run.output);
        installed_ = run.status == 0;
    }
    static void TearDownTestSuite() {
        delete prefix_;
        delete installOutput_;
    }
    void SetUp() override { ASSERT_TRUE(installed_) << *installOutput_; }

    static std::filesystem::path Prefix() { return prefix_->path(); }
    // The installed binary, run with nothing pointing it at the source tree's tables.
    static RunResult RunInstalled(const std::string& args) {
        return Shell("env -u LANEFIRE_DATA_DIR " + Quoted(Prefix() / "bin" / "lanefire") + " " +
                     args);
    }

private:
    static inline ScratchDir* prefix_ = nullptr;
    static inline std::string* installOutput_ = nullptr;
    static inline bool installed_ = false;
};

TEST_F(InstallTest, PutsTheGameItsTablesTheEntryAndTheIconUnderThePrefix) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Prefix() / "bin" / "lanefire"));
    for (const char* table :
         {"levels.json", "enemies.json", "guns.json", "promo.json", "store.json"})
        EXPECT_EQ(ReadBytes(Prefix() / "share/lanefire/data" / table),
                  ReadBytes(std::filesystem::path(LANEFIRE_SOURCE_DIR) / "data" / table))
            << table;
    std::string icon = ReadBytes(Prefix() / "share/icons/hicolor/256x256/apps/lanefire.png");
    ASSERT_GE(icon.size(), 24u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    // The IHDR chunk: width and height, big-endian, at bytes 16 and 20.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(icon[at]) << 24) |
               (static_cast<unsigned char>(icon[at + 1]) << 16) |
               (static_cast<unsigned char>(icon[at + 2]) << 8) |
               static_cast<unsigned char>(icon[at + 3]);
    };
    EXPECT_EQ(be32(16), 256);
    EXPECT_EQ(be32(20), 256);
}

TEST_F(InstallTest, TheDesktopEntryValidatesAndNamesTheInstalledProgramAndIcon) {
    auto entry = Prefix() / "share/applications/lanefire.desktop";
    std::string text = ReadBytes(entry);
    EXPECT_NE(text.find("\nExec=lanefire\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=lanefire\n"), std::string::npos) << text;
    if (Shell("command -v desktop-file-validate").status != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed (tools/install-deps adds it)";
    auto check = Shell("desktop-file-validate " + Quoted(entry));
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output, "") << "warnings or hints";
}

TEST_F(InstallTest, TheInstalledGameStartsHeadlessOnItsInstalledTables) {
    ScratchDir out;
    auto run = RunInstalled("--headless --frames 20 --dump " + Quoted(out / "dump.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(out / "dump.json")["scene"], "FirstScene");
}

TEST_F(InstallTest, TheInstalledGameReadsTheTablesBesideItNotTheSourceTrees) {
    // Spoil the installed copy only: a game still reading the source tree would not notice.
    auto levels = Prefix() / "share/lanefire/data/levels.json";
    std::string good = ReadBytes(levels);
    WriteBytes(levels, "{ not json");
    auto run = RunInstalled("--headless --frames 5");
    WriteBytes(levels, good);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find((Prefix() / "share/lanefire/data").string()), std::string::npos)
        << run.output;
}

TEST(InstalledDataDirTest, IsFoundOnlyWhereTheTablesAreInstalled) {
    ScratchDir prefix;
    std::filesystem::create_directories(prefix / "bin");
    EXPECT_EQ(GameContent::InstalledDataDir(prefix / "bin"), "") << "nothing installed yet";
    std::filesystem::create_directories(prefix / "share/lanefire/data");
    EXPECT_EQ(GameContent::InstalledDataDir(prefix / "bin"), "") << "a folder without tables";
    WriteBytes(prefix / "share/lanefire/data/levels.json", "{}");
    EXPECT_EQ(GameContent::InstalledDataDir(prefix / "bin"), prefix / "share/lanefire/data");
    EXPECT_EQ(GameContent::InstalledDataDir(""), "");
}

}  // namespace
