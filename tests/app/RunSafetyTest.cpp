/*
 * Runs the program as a separate process and checks what it does to files and how it ends: which
 * folders it writes to, which outputs it refuses, and what it tells the user. Exit status 0 stands
 * for a completed run, 1 for an output or a display that cannot be used, and 2 for refused
 * options. Most tests watch a scratch folder and look for files that should not be there,
 * including leftovers with ".tmp" in their names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SqliteSettings.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

using lf::test::ScratchDir;

// Lists files and folders at any depth as paths relative to dir, sorted because directory
// iteration has no fixed order. The iterator throws if dir does not exist, so callers create the
// folder first.
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        names.push_back(std::filesystem::relative(entry.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The player's saves live under XDG_DATA_HOME; here that is a scratch folder to watch.
std::string SavesIn(const ScratchDir& dir) {
    return "XDG_DATA_HOME=" + (dir / "xdg").string() + " HOME=" + (dir / "home").string();
}

TEST(RunSafetyTest, AHeadlessRunLeavesThePlayersSavesAlone) {
    ScratchDir dir;
    // Both folders are made beforehand so that Names can list them, and an empty list then means
    // the run put nothing there.
    std::filesystem::create_directories(dir / "xdg");
    std::filesystem::create_directories(dir / "home");
    auto run = RunLanefire(
        "--headless --frames 3 --set remainingLives=4 --dump " + (dir / "out").string() + ".json",
        SavesIn(dir));
    ASSERT_EQ(run.status, 0) << run.output;
    // The value given by --set does reach the running game, though the two watched folders stay
    // empty.
    EXPECT_EQ(ReadJson(dir / "out.json")["settings"]["remainingLives"], 4);
    EXPECT_TRUE(Names(dir / "xdg").empty());
    EXPECT_TRUE(Names(dir / "home").empty());

    // Asked for, the player's own saves are used and kept.
    auto own =
        RunLanefire("--headless --frames 1 --player-saves --set remainingLives=5", SavesIn(dir));
    ASSERT_EQ(own.status, 0) << own.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "lanefire" / "settings.db"));
    // No --set this time, so the 5 read back below has to come from what the previous process
    // saved.
    auto again =
        RunLanefire("--headless --frames 1 --player-saves --dump " + (dir / "again.json").string(),
                    SavesIn(dir));
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadJson(dir / "again.json")["settings"]["remainingLives"], 5);
    EXPECT_TRUE(Names(dir / "home").empty());

    // The two options name different places for the saves, so giving both is refused with status 2
    // instead of one silently winning.
    auto both = RunLanefire("--headless --player-saves --data-dir " + (dir / "d").string());
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.output.find("--player-saves"), std::string::npos);
}

// A damaged saved string (here bytes that are not UTF-8) must not stop the dump.
TEST(RunSafetyTest, TheDumpWritesTextThatIsNotUtf8WithReplacementCharacters) {
    ScratchDir dir;
    {
        // The inner block closes the settings store before the game opens the same database. The
        // store is destroyed before the log it was given, being declared after it.
        lf::CapturedLog log;
        auto store = lf::SqliteSettings::Open(dir / "data", log, lf::test::kSettingsId);
        // Byte c3 opens a two-byte UTF-8 sequence but a space follows it, and ff cannot occur in
        // UTF-8 at all. Each of the two turns into one U+FFFD, the bytes ef bf bd expected below.
        store->SetString("lastPromotedStorePage", "caf\xc3 \xff end");
    }
    auto run = RunLanefire("--headless --frames 1 --data-dir " + (dir / "data").string() +
                           " --dump " + (dir / "s.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "s.json")["settings"]["lastPromotedStorePage"],
              "caf\xef\xbf\xbd \xef\xbf\xbd end");
    for (const std::string& name : Names(dir.path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// A refused --set stops the run with status 2 before anything is stored.
TEST(RunSafetyTest, ARefusedSettingStoresNothing) {
    ScratchDir dir;
    // The last entry relies on the command passing through a shell: printf turns the octal escape
    // 377 into the single byte ff, which is not valid UTF-8.
    for (const std::string& set :
         {std::string("selectedGun=-1"), std::string("selectedCar=100000"),
          std::string("lapCount=-1"), std::string("\"$(printf 'lastPromotedStorePage=\\377')\"")}) {
        // A valid --set comes before the refused one. If settings were stored one by one as they
        // were read, remainingLives would already have created the data folder by the time the
        // second was turned down.
        auto run = RunLanefire("--headless --frames 1 --data-dir " + (dir / "data").string() +
                               " --set remainingLives=3 --set " + set);
        EXPECT_EQ(run.status, 2) << set << ": " << run.output;
        EXPECT_NE(run.output.find("--set"), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << set;
    }
}

// Dumps and screenshots replace only regular files, say when they cannot write and
// leave no temporary file.
TEST(RunSafetyTest, OutputsReplaceOnlyRegularFiles) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::string flag;
        std::string target;
    };
    // The targets are a pipe, a folder, a file in a folder that does not exist, and /dev/full, a
    // device on which writes fail for lack of space. Nothing reads the pipe, so a plain open for
    // writing would block and hang the run.
    for (const Case& c : std::vector<Case>{{"--dump", (dir / "fifo").string()},
                                           {"--dump", (dir / "folder").string()},
                                           {"--dump", (dir / "missing" / "d.json").string()},
                                           {"--screenshot", (dir / "fifo").string()},
                                           {"--screenshot", "/dev/full"}}) {
        auto run = RunLanefire("--headless --frames 2 --data-dir " + (dir / "data").string() + " " +
                               c.flag + " " + c.target);
        EXPECT_EQ(run.status, 1) << c.flag << " " << c.target << ": " << run.output;
        EXPECT_NE(run.output.find("cannot write " + c.target), std::string::npos) << run.output;
    }
    struct stat info {};
    // lstat looks at the entry itself without opening it, so the check cannot block on the pipe.
    // Had the output been renamed over the pipe, a regular file would show up here.
    ASSERT_EQ(::lstat((dir / "fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // A file written inside the folder, instead of being refused, would be found here.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    for (const std::string& name : Names(dir.path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST(RunSafetyTest, AHeadlessRunWithoutFramesSaysHowItEnds) {
    ScratchDir dir;
    // The script's quit at frame 3 is what ends this run, since no frame count is given.
    std::ofstream(dir / "quit.json") << R"({"frames": [{"frame": 3, "quit": true}]})";
    auto run = RunLanefire("--headless --data-dir " + (dir / "data").string() + " --input " +
                           (dir / "quit.json").string() + " --dump " + (dir / "s.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("without --frames goes on until"), std::string::npos) << run.output;
    EXPECT_EQ(ReadJson(dir / "s.json")["frame"], 3);
    // With a frame count the end is known, so the notice must stay away.
    auto counted = RunLanefire("--headless --frames 1 --data-dir " + (dir / "data").string());
    EXPECT_EQ(counted.output.find("without --frames"), std::string::npos) << counted.output;
}

TEST(RunSafetyTest, WithoutADisplayAWindowedRunSaysSoAndSuggestsHeadless) {
    ScratchDir dir;
    // The three variables are removed from the run's environment so that the result is the same on
    // a machine that has a screen.
    auto run = RunLanefire("--frames 1 --data-dir " + (dir / "data").string(),
                           "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("no display was found"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

// The documented example script works as copied.
TEST(RunSafetyTest, TheDocumentedInputScriptExampleRuns) {
    ScratchDir dir;
    // The example is found from the data folder set at build time, one level up and into
    // docs/examples, so the test runs the very file that the documentation holds.
    const auto example =
        std::filesystem::path(LANEFIRE_DATA_DIR) / ".." / "docs" / "examples" / "tap-and-aim.json";
    auto run = RunLanefire("--headless --input " + example.string() + " --dump " +
                           (dir / "s.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    auto dump = ReadJson(dir / "s.json");
    // No --frames is passed, so the script itself has to bring the run to its end, at frame 300.
    EXPECT_EQ(dump["frame"], 300);
    EXPECT_EQ(dump["scene"], "GunSelection");
}

}  // namespace
