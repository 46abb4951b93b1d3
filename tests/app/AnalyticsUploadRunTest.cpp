#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.h"
#include "support/RunBinary.h"
#include "support/ScratchDir.h"

namespace {

using lf::test::ScratchDir;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AnalyticsUploadRunTest, ALevelRunSendsItsStartToTheCollectorAndWritesNothingElsewhere) {
    lf::test::LoopbackServer collector;
    std::mutex mutex;
    std::vector<nlohmann::json> batches;
    collector.server().Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
        auto batch = nlohmann::json::parse(req.body, nullptr, false);
        {
            std::lock_guard lock(mutex);
            batches.push_back(batch);
        }
        res.set_content(nlohmann::json{{"batch", batch.value("batch", "")}}.dump(),
                        "application/json");
    });
    ASSERT_TRUE(collector.Start());
    ScratchDir dir;
    // A batch that is not full goes after five seconds of play: 300 frames.
    auto run = RunLanefire(
        "--headless --frames 900 --scene Level_7 --analytics-url " + collector.Url("/events"),
        "XDG_DATA_HOME=" + dir.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    collector.Stop();
    ASSERT_EQ(batches.size(), 1u) << run.output;
    ASSERT_FALSE(batches[0]["events"].empty());
    EXPECT_EQ(batches[0]["events"][0]["status"], "start");
    EXPECT_EQ(batches[0]["events"][0]["progression"], "Level_7");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(AnalyticsUploadRunTest, AnOfflineRunLeavesItsEventsQueuedBesideTheSaves) {
    const int port = lf::test::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    ScratchDir dir;
    const std::string host = "127.0.0.1:" + std::to_string(port);
    auto run =
        RunLanefire("--headless --frames 400 --scene Level_7 --data-dir " + dir.path().string() +
                    " --analytics-url 'http://" + host + "/events?key=s3cret'");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream queue(dir / "analytics-queue.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(queue, line)) << run.output;
    auto queued = nlohmann::json::parse(line);
    EXPECT_EQ(queued["event"]["progression"], "Level_7");
    EXPECT_EQ(queued["event"]["status"], "start");
    // The local record is kept as before.
    EXPECT_NE(ReadAll(dir / "analytics.jsonl").find("Level_7"), std::string::npos);
    const std::string log = ReadAll(dir / "lanefire.log");
    EXPECT_NE(log.find("analytics: sending events to " + host), std::string::npos) << log;
    EXPECT_NE(log.find("failed"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
    EXPECT_EQ(run.output.find("s3cret"), std::string::npos) << run.output;
}

}  // namespace
