#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

using lf::test::ReadBytes;
using lf::test::ScratchDir;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The game's debug lines ("shopBtnA" or "shopBtnD" from the hub's set-up, the store's "Awake ....."
// line) are kept in the data folder's log file; the terminal gets them only with --verbose.
TEST(DebugLogRunTest, DebugLinesGoToTheDataFoldersLogFileNotTheTerminal) {
    ScratchDir dir;
    auto run = RunLanefire("--headless --frames 30 --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(Has(run.output, "shopBtn")) << run.output;
    const std::string log = ReadBytes(dir / "data" / "lanefire.log");
    EXPECT_TRUE(Has(log, " shopBtn")) << log;
    EXPECT_TRUE(Has(log, " Awake ..... ")) << log;

    auto verbose =
        RunLanefire("--headless --frames 30 --verbose --data-dir " + (dir / "data").string());
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_TRUE(Has(verbose.output, "shopBtn")) << verbose.output;
}

TEST(DebugLogRunTest, AHeadlessRunWithoutADataFolderWritesNoLogFile) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "xdg");
    std::filesystem::create_directories(dir / "home");
    auto run =
        RunLanefire("--headless --frames 30", "cd " + dir.path().string() +
                                                  " && XDG_DATA_HOME=" + (dir / "xdg").string() +
                                                  " HOME=" + (dir / "home").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(Has(run.output, "shopBtn")) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(dir / "xdg"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "home"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.is_directory()) << entry.path();
}

TEST(DebugLogRunTest, WhatThePlayerMustKnowStillReachesTheTerminal) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "data");
    lf::test::WriteBytes(dir / "data" / "settings.db", "not a database, just some bytes");
    auto run = RunLanefire("--headless --frames 3 --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "is not a readable settings database")) << run.output;
    EXPECT_TRUE(
        Has(ReadBytes(dir / "data" / "lanefire.log"), "is not a readable settings database"));
    EXPECT_FALSE(Has(run.output, "shopBtn")) << run.output;
}

}  // namespace
