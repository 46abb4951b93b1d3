/*
 * Starts a level headless and checks where its progress report goes: with a data folder, a "start"
 * event is the first line of analytics.jsonl there, and without one nothing appears under
 * XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

using lf::test::ScratchDir;

TEST(ProgressionFileTest, ALevelPlayedWithADataFolderLeavesItsStartThere) {
    ScratchDir dir;
    auto run =
        RunLanefire("--headless --frames 5 --scene Level_7 --data-dir " + dir.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    // Each line of the file is one JSON object, so the first line can be parsed without the rest.
    ASSERT_TRUE(std::getline(in, line)) << run.output;
    auto event = nlohmann::json::parse(line);
    EXPECT_EQ(event["status"], "start");
    EXPECT_EQ(event["progression"], "Level_7");
}

TEST(ProgressionFileTest, AHeadlessRunWithoutADataFolderWritesNoReports) {
    ScratchDir dir;
    auto run = RunLanefire("--headless --frames 5 --scene Level_7",
                           "XDG_DATA_HOME=" + dir.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
