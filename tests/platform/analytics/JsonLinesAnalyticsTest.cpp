/*
 * Checks analytics that write each report to a file as one line of JSON. AnalyticsEngine puts them
 * into an engine with a captured log; a test reports, steps a frame, calls Drain and only then
 * reads the file back. The tests also cover a file that reaches its size limit, a link in the
 * file's place and a shutdown with reports still unwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/ScratchDir.h"

namespace {

using lf::test::ScratchDir;

// parse throws on a broken line, so a half-written report fails the test that reads it.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct AnalyticsEngine {
    // The default limit of 1 << 20 bytes is far more than these tests write; only the test of a
    // full file sets a small one. The raw pointers are taken before the moves and last as long as
    // `engine`.
    explicit AnalyticsEngine(const std::filesystem::path& file, std::int64_t maxBytes = 1 << 20) {
        lf::Services services;
        auto log = std::make_unique<lf::CapturedLog>();
        // `this->` is needed because the local `log` hides the member.
        this->log = log.get();
        services.log = std::move(log);
        auto made = std::make_unique<lf::JsonLinesAnalytics>(file, maxBytes);
        analytics = made.get();
        services.Provide<lf::Analytics>(std::move(made));
        engine = std::make_unique<lf::Engine>(std::move(services));
    }
    std::unique_ptr<lf::Engine> engine;
    lf::JsonLinesAnalytics* analytics = nullptr;
    lf::CapturedLog* log = nullptr;
};

TEST(JsonLinesAnalyticsTest, EachReportIsOneJsonLineWrittenAfterItsFrame) {
    ScratchDir dir;
    const auto file = dir / "analytics.jsonl";
    AnalyticsEngine game(file);
    game.engine->Step();
    game.analytics->ReportProgression(lf::ProgressionStatus::start, "Level_7");
    game.analytics->ReportProgression(lf::ProgressionStatus::complete, "Level_7");
    game.engine->Step();
    game.analytics->Drain();

    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "progression");
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[1]["status"], "complete");
    EXPECT_EQ(lines[1]["progression"], "Level_7");
    // The time has to be a JSON number: get would throw on a string.
    EXPECT_GT(lines[0]["time"].get<std::int64_t>(), 0);
    EXPECT_TRUE(game.log->lines.empty());
}

TEST(JsonLinesAnalyticsTest, AFullFileMakesWayForAFreshOneAndKeepsOneOld) {
    ScratchDir dir;
    const auto file = dir / "analytics.jsonl";
    // 300 bytes hold only a few lines, so twelve reports do not fit in one file.
    AnalyticsEngine game(file, 300);
    for (int level = 1; level <= 12; ++level) {
        game.analytics->ReportProgression(lf::ProgressionStatus::start,
                                          "Level_" + std::to_string(level));
        game.engine->Step();
    }
    game.analytics->Drain();

    auto old = file;
    // += appends to the name itself, giving analytics.jsonl.1; /= would make it a file inside a
    // directory.
    old += ".1";
    EXPECT_LE(std::filesystem::file_size(file), 300u);
    EXPECT_LE(std::filesystem::file_size(old), 300u);
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl.2"));
    auto newest = Lines(file);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back()["progression"], "Level_12");
}

TEST(JsonLinesAnalyticsTest, ALinkInTheFilesPlaceIsNotFollowedAndTheLogSaysSo) {
    ScratchDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link is made.
    std::ofstream(dir / "elsewhere.txt") << "keep me\n";
    std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "analytics.jsonl");
    AnalyticsEngine game(dir / "analytics.jsonl");
    game.analytics->ReportProgression(lf::ProgressionStatus::fail, "Level_3");
    game.engine->Step();
    game.analytics->Drain();
    game.engine->Step();  // the writer's failure is said at the next frame's end

    // The write fails rather than going through the link, so the target keeps its text.
    EXPECT_EQ(lf::test::ReadBytes(dir / "elsewhere.txt"), "keep me\n");
    ASSERT_EQ(game.log->lines.size(), 1u);
    EXPECT_NE(game.log->lines[0].find("analytics: cannot write"), std::string::npos);
}

TEST(JsonLinesAnalyticsTest, ReportsMadeJustBeforeShutdownAreWritten) {
    ScratchDir dir;
    const auto file = dir / "analytics.jsonl";
    {
        // No step and no Drain follow: taking the engine down has to write the report by itself.
        AnalyticsEngine game(file);
        game.analytics->ReportProgression(lf::ProgressionStatus::start, "Level_1");
    }
    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["progression"], "Level_1");
}

}  // namespace
