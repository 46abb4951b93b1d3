/*
 * Writes through FileLog and compares what lands in the log file with what reaches the terminal.
 * The fixture gives each test a scratch folder and a temporary stream in place of the terminal,
 * and Options hands that stream to the log. Further tests cover rotation at the size cap, control
 * characters, and paths holding something other than a regular file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/FileLog.h"
#include "support/ScratchDir.h"

using namespace lf;
using lf::test::ReadBytes;
using lf::test::ScratchDir;

namespace {

// The lines of a log file without their time stamps ("2026-12-24 23:40:01.123 ").
std::vector<std::string> LogLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(file));
    // A line of 24 characters or fewer is kept as it stands, because substr throws when its start
    // lies past the end.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.size() > 24 ? line.substr(24) : line);
    return lines;
}

// A log whose terminal is a scratch file read back by the test.
class FileLogTest : public ::testing::Test {
protected:
    FileLogTest() : terminal_(std::tmpfile()) {}
    // The logs are locals or temporaries of the test bodies, so they are gone before the stream
    // they were given is closed.
    ~FileLogTest() override { std::fclose(terminal_); }

    FileLogOptions Options(bool echo = false, std::uintmax_t maxBytes = 1024 * 1024) {
        // Designated initialisers have to follow the order in which FileLogOptions declares its
        // members.
        return {.maxBytes = maxBytes, .echo = echo, .terminal = terminal_};
    }
    std::string Terminal() {
        std::fflush(terminal_);
        // An update stream must be repositioned between writing and reading. Going back to the
        // start also makes each call return everything said so far, not just what is new.
        std::rewind(terminal_);
        std::string text;
        // The result is kept in an int so that EOF stays distinct from a byte of value 0xFF.
        for (int c; (c = std::fgetc(terminal_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

    ScratchDir dir;
    std::filesystem::path file = dir / "game.log";

private:
    std::FILE* terminal_;
};

TEST_F(FileLogTest, DebugLinesGoToTheFileAndWarningsToTheTerminalToo) {
    {
        // The inner braces end the log before its file is read back.
        FileLog log(file, Options());
        EXPECT_TRUE(log.writing());
        log.Write("shopBtnD");
        log.Warn("Settings: game.db is read-only; changes will not be saved.");
        log.Write("Gameplay GameStatus1");
    }
    EXPECT_EQ(LogLines(file),
              (std::vector<std::string>{
                  "shopBtnD", "Settings: game.db is read-only; changes will not be saved.",
                  "Gameplay GameStatus1"}));
    EXPECT_EQ(Terminal(), "Settings: game.db is read-only; changes will not be saved.\n");
    // Each line carries the time it was written.
    EXPECT_EQ(ReadBytes(file).substr(4, 1), "-");
    // Offset 4 is the dash after the year, and offset 19 the dot before the milliseconds.
    EXPECT_EQ(ReadBytes(file).substr(19, 1), ".");
}

TEST_F(FileLogTest, EchoedDebugLinesReachTheTerminalAsWell) {
    FileLog log(file, Options(true));
    log.Write("fs");
    EXPECT_EQ(Terminal(), "fs\n");
    // The log is still open here, so a line must have reached the file by the time Write returns.
    EXPECT_EQ(LogLines(file), std::vector<std::string>{"fs"});
}

TEST_F(FileLogTest, AnotherRunAddsToTheFile) {
    // Each temporary log is destroyed at its semicolon, so the second one opens a file that the
    // first has finished with.
    FileLog(file, Options()).Write("first run");
    FileLog(file, Options()).Write("second run");
    EXPECT_EQ(LogLines(file), (std::vector<std::string>{"first run", "second run"}));
}

TEST_F(FileLogTest, WithoutAFileDebugLinesAreDroppedAndWarningsStillShow) {
    // An empty path asks for no log file, and the scratch folder must then stay empty.
    FileLog log({}, Options());
    EXPECT_FALSE(log.writing());
    log.Write("shopBtnD");
    log.Warn("Sound is off");
    EXPECT_EQ(Terminal(), "Sound is off\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(FileLogTest, AFullFileIsRotatedSoTheLogStaysWithinTwiceItsCap) {
    // With its stamp and newline a three-digit line takes 33 bytes, so about 60 fit under the cap
    // and 500 lines force several rotations.
    constexpr std::uintmax_t kCap = 2000;
    {
        FileLog log(file, Options(false, kCap));
        for (int i = 0; i < 500; ++i) log.Write("line " + std::to_string(i));
    }
    EXPECT_LE(std::filesystem::file_size(file), kCap);
    EXPECT_LE(std::filesystem::file_size(dir / "game.log.1"), kCap);
    std::vector<std::string> newest = LogLines(file), older = LogLines(dir / "game.log.1");
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back(), "line 499");
    // The older file ends where the newer one begins: nothing lost at the turn.
    EXPECT_EQ(older.back(), "line " + std::to_string(499 - static_cast<int>(newest.size())));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // After several rotations there is still just one older file, so each rotation must replace
    // the one before it.
    EXPECT_EQ(names.size(), 2u) << "only the log and one older file";
    // A file already at its cap is rotated before the next run writes.
    std::string full(kCap, 'x');
    full.push_back('\n');
    test::WriteBytes(file, full);
    FileLog(file, Options(false, kCap)).Write("next run");
    EXPECT_EQ(LogLines(file), std::vector<std::string>{"next run"});
    // The old file moves over whole, its 2000 letters and the newline, and isn't cut down to the
    // cap.
    EXPECT_EQ(ReadBytes(dir / "game.log.1").size(), kCap + 1);
}

TEST_F(FileLogTest, ControlCharactersCannotForgeLinesOrSteerTheTerminal) {
    FileLog log(file, Options(true));
    log.Write("lname Level_1\nfake line\x1b[2J");
    // Each doubled backslash is a single one in the text: the newline comes out as a backslash and
    // an n, and the escape byte as four printable characters, so the entry stays on one line.
    EXPECT_EQ(LogLines(file), std::vector<std::string>{"lname Level_1\\nfake line\\x1b[2J"});
    EXPECT_EQ(Terminal(), "lname Level_1\\nfake line\\x1b[2J\n");
}

struct RefusedCase {
    const char* name;
    // Puts something at `at`. The file `elsewhere` already exists by then, and only the link case
    // uses it.
    void (*make)(const std::filesystem::path& at, const std::filesystem::path& elsewhere);
};

// FileLogTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class RefusedLogFile : public FileLogTest, public ::testing::WithParamInterface<RefusedCase> {};

// Something other than a regular file where the log goes is left alone: the run goes on
// without a log file and says so once.
TEST_P(RefusedLogFile, IsLeftAloneAndTheRunGoesOn) {
    const std::filesystem::path elsewhere = dir / "elsewhere";
    test::WriteBytes(elsewhere, "keep me\n");
    GetParam().make(file, elsewhere);
    FileLog log(file, Options());
    EXPECT_FALSE(log.writing());
    log.Write("shopBtnD");
    log.Write("fs");
    EXPECT_EQ(ReadBytes(elsewhere), "keep me\n");
    const std::string said = Terminal();
    EXPECT_NE(said.find("Log: cannot write " + file.string()), std::string::npos) << said;
    // The first newline being the last character means there is one message. On empty text both
    // sides would be npos, so this relies on the check above.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;
}

// Opening a pipe for writing normally blocks until a reader turns up, so a plain open would hang
// the last case instead of failing it.
INSTANTIATE_TEST_SUITE_P(
    Things, RefusedLogFile,
    ::testing::Values(RefusedCase{"Folder",
                                  [](const auto& at, const auto&) {
                                      std::filesystem::create_directory(at);
                                  }},
                      RefusedCase{"LinkToAnotherFile",
                                  [](const auto& at, const auto& elsewhere) {
                                      std::filesystem::create_symlink(elsewhere, at);
                                  }},
                      RefusedCase{"PipeNobodyReads",
                                  [](const auto& at, const auto&) { ::mkfifo(at.c_str(), 0600); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
