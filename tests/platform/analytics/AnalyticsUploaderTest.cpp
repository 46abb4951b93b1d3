/*
 * Sends analytics events over real HTTP to a collector on the loopback address and checks what
 * arrives, what waits and what is logged. UploadingGame joins an engine, the HTTP client, captured
 * analytics and the uploader; a report goes to the analytics, which pass it on to the uploader.
 * Stepping the engine drives the sending, and waiting() falls to 0 once the collector has
 * acknowledged everything. Offline tests point the uploader at a closed port and later start a
 * FakeCollector on that same port. Tests call Drain before they read the queue file.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsUploader.h"
#include "platform/analytics/CapturedAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/http/CurlHttpClient.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace {

using namespace std::chrono_literals;
using lf::test::ScratchDir;

// A collector of the test's own: it keeps every batch it is sent and answers as `answer` says
// (by default it acknowledges the batch by its id).
class FakeCollector {
public:
    using Answer = std::function<void(const nlohmann::json& batch, httplib::Response&)>;

    // Sets up the one route. The handler runs on a thread of the server while the test steps the
    // engine on its own, so what the two share is kept under mutex_.
    FakeCollector() {
        server_.server().Post(
            "/events", [this](const httplib::Request& req, httplib::Response& res) {
                // With false as the last argument a malformed body gives a discarded value instead
                // of an exception.
                nlohmann::json batch = nlohmann::json::parse(req.body, nullptr, false);
                Answer answer;
                {
                    // Held only to record the batch and copy the answer. The answer runs after the
                    // lock is gone, so a slow one does not hold up a test that calls batches().
                    std::lock_guard lock(mutex_);
                    batches_.push_back(batch);
                    contentTypes_.push_back(req.get_header_value("Content-Type"));
                    answer = answer_;
                }
                // The batch is already recorded, so it counts as received even if the answer to it
                // is broken.
                if (answer) return answer(batch, res);
                Acknowledge(batch, res);
            });
    }
    // Echoes the batch's id, which is what the uploader takes as proof of delivery. A batch object
    // without an id gets an empty one back.
    static void Acknowledge(const nlohmann::json& batch, httplib::Response& res) {
        res.set_content(nlohmann::json{{"batch", batch.value("batch", "")}}.dump(),
                        "application/json");
    }

    // Offline tests pass the port their uploader already points at; the others take the default
    // and ask Url for the address.
    bool Start(int port = 0) { return server_.Start(port); }
    void Stop() { server_.Stop(); }
    std::string Url(const std::string& query = "") const { return server_.Url("/events" + query); }
    // Holds for batches recorded from now on. The answer runs on a server thread, so whatever it
    // captures by reference has to outlive the server's use of it.
    void SetAnswer(Answer answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    // Returns a copy, so the caller can index it freely while further batches come in.
    std::vector<nlohmann::json> batches() {
        std::lock_guard lock(mutex_);
        return batches_;
    }
    std::vector<std::string> contentTypes() {
        std::lock_guard lock(mutex_);
        return contentTypes_;
    }
    // The progression names of every event received, in the order they came.
    std::vector<std::string> Received() {
        std::vector<std::string> names;
        // Works on a copy, with the lock already released. A batch sent twice shows up twice,
        // which lets tests find repeats.
        for (const auto& batch : batches())
            for (const auto& event : batch["events"]) names.push_back(event["progression"]);
        return names;
    }

private:
    lf::test::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<nlohmann::json> batches_;
    std::vector<std::string> contentTypes_;
    Answer answer_;
};

// A game engine with the real HTTP client, reports kept in memory and sent by an uploader
// (at 60 frames a simulated second, so the uploader's waits are counted in frames).
struct UploadingGame {
    // Each raw pointer is taken before its owner is moved away. In the end the engine owns the
    // log, the analytics and, through them, the uploader, so the pointers last as long as `engine`
    // does.
    explicit UploadingGame(lf::UploadOptions options) {
        lf::Services services;
        auto captured = std::make_unique<lf::CapturedLog>();
        log = captured.get();
        services.log = std::move(captured);
        // The real client, so that refused connections, timeouts and redirects are real too.
        services.Provide<lf::HttpClient>(std::make_unique<lf::CurlHttpClient>());
        auto made = std::make_unique<lf::CapturedAnalytics>();
        analytics = made.get();
        auto sender = std::make_unique<lf::AnalyticsUploader>(std::move(options));
        uploader = sender.get();
        // Has to come before Provide, which takes `made` away.
        made->SendTo(std::move(sender));
        services.Provide<lf::Analytics>(std::move(made));
        engine = std::make_unique<lf::Engine>(std::move(services));
    }
    void Report(const std::string& progression,
                lf::ProgressionStatus status = lf::ProgressionStatus::start) {
        analytics->ReportProgression(status, progression);
    }
    // Steps frames, a few milliseconds apart, until `done` holds (at most about four seconds).
    bool StepUntil(const std::function<bool()>& done) {
        // 800 rounds of 5 ms make the four seconds, or about 13 simulated ones. `done` is asked
        // before each step, so a condition that already holds costs no frame; the sleep gives the
        // network real time to answer.
        for (int i = 0; i < 800; ++i) {
            if (done()) return true;
            engine->Step();
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }
    // Steps a fixed simulated time: 60 frames are one second for the uploader but only some 60 ms
    // or more of real time.
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine->Step();
            std::this_thread::sleep_for(1ms);
        }
    }
    // Looks through the whole log since the start, so once a message is found it stays found.
    bool Logged(const std::string& part) const {
        for (const auto& line : log->lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Owns what the three pointers below refer to.
    std::unique_ptr<lf::Engine> engine;
    lf::CapturedAnalytics* analytics = nullptr;
    lf::AnalyticsUploader* uploader = nullptr;
    lf::CapturedLog* log = nullptr;
};

// Settings small enough for a test: a batch is full at three events, or goes after half a second
// (30 frames) if it is not. Tests that look at no file leave queueFile empty.
lf::UploadOptions Quick(const std::string& url, const std::filesystem::path& queueFile = {}) {
    lf::UploadOptions options;
    options.url = url;
    options.queueFile = queueFile;
    options.batchEvents = 3;
    options.gatherSeconds = 0.5f;
    // Waits between attempts run from 0.1 s (6 frames) to 0.4 s (24 frames), so a retry comes soon
    // after a collector starts.
    options.firstRetrySeconds = 0.1f;
    options.longestRetrySeconds = 0.4f;
    options.http.connectTimeoutMs = 1000;
    // Shorter than the 1500 ms of the answer that comes too late, and well within the time
    // StepUntil allows.
    options.http.totalTimeoutMs = 1000;
    return options;
}

// A file that does not exist gives no lines, just like an empty one.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Both ends count: Levels(1, 3) gives Level_1, Level_2 and Level_3.
std::vector<std::string> Levels(int first, int last) {
    std::vector<std::string> names;
    for (int level = first; level <= last; ++level)
        names.push_back("Level_" + std::to_string(level));
    return names;
}

TEST(AnalyticsUploaderTest, AFullBatchArrivesCompleteUnderItsId) {
    FakeCollector collector;
    ASSERT_TRUE(collector.Start());
    ScratchDir dir;
    UploadingGame game(Quick(collector.Url(), dir / "queue.jsonl"));
    game.Report("Level_7");
    game.Report("Level_7", lf::ProgressionStatus::complete);
    // The third report fills the batch, so it need not wait out the gathering time.
    game.Report("Level_8");
    ASSERT_TRUE(game.StepUntil([&] { return game.uploader->waiting() == 0; }));

    auto batches = collector.batches();
    ASSERT_EQ(batches.size(), 1u);
    const std::string id = batches[0]["batch"];
    // An id is 32 lowercase hexadecimal digits.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    ASSERT_EQ(batches[0]["events"].size(), 3u);
    EXPECT_EQ(batches[0]["events"][1]["status"], "complete");
    EXPECT_EQ(batches[0]["events"][1]["event"], "progression");
    EXPECT_EQ(collector.Received(), (std::vector<std::string>{"Level_7", "Level_7", "Level_8"}));
    EXPECT_EQ(collector.contentTypes()[0], "application/json");
    // Captured locally as well: the collector gets a copy.
    EXPECT_EQ(game.analytics->events().size(), 3u);
    // The queue file is read only after this. Delivered events have to be gone from the disk as
    // well as from waiting().
    game.uploader->Drain();
    EXPECT_TRUE(FileLines(dir / "queue.jsonl").empty());
}

TEST(AnalyticsUploaderTest, ABatchThatIsNotFullWaitsForMoreThenGoes) {
    FakeCollector collector;
    ASSERT_TRUE(collector.Start());
    UploadingGame game(Quick(collector.Url()));
    game.Report("Level_1");
    game.StepFrames(20);  // a third of a second: still gathering
    game.Report("Level_2");
    // 25 frames in all, about 0.42 s since Level_1 and so still under the 0.5 s limit.
    game.StepFrames(5);
    EXPECT_TRUE(collector.batches().empty());
    ASSERT_TRUE(game.StepUntil([&] { return game.uploader->waiting() == 0; }));
    // Both events go together when the wait ends; the second does not start a batch of its own.
    ASSERT_EQ(collector.batches().size(), 1u);
    EXPECT_EQ(collector.Received(), (std::vector<std::string>{"Level_1", "Level_2"}));
}

TEST(AnalyticsUploaderTest, OfflineEventsWaitOnDiskAndAreDeliveredOnceLater) {
    // Nothing listens on this port, so every attempt is refused until the test starts a collector
    // on it.
    const int port = lf::test::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    ScratchDir dir;
    const auto queue = dir / "queue.jsonl";
    UploadingGame game(Quick("http://127.0.0.1:" + std::to_string(port) + "/events", queue));
    for (const auto& name : Levels(1, 7)) game.Report(name);
    ASSERT_TRUE(game.StepUntil([&] { return game.Logged("failed"); }));
    game.StepFrames(60);  // several attempts, each refused
    game.uploader->Drain();
    // Failed attempts take nothing away: all seven events are on disk and still counted as
    // waiting.
    EXPECT_EQ(FileLines(queue).size(), 7u);
    EXPECT_EQ(game.uploader->waiting(), 7u);

    FakeCollector collector;
    ASSERT_TRUE(collector.Start(port));
    ASSERT_TRUE(game.StepUntil([&] { return game.uploader->waiting() == 0; }));
    EXPECT_EQ(collector.Received(), Levels(1, 7));
    // Batches of at most three, each under an id of its own.
    auto batches = collector.batches();
    // Seven events go as 3, 3 and 1.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_NE(batches[0]["batch"], batches[1]["batch"]);
    EXPECT_NE(batches[1]["batch"], batches[2]["batch"]);
    game.uploader->Drain();
    EXPECT_TRUE(FileLines(queue).empty());
}

TEST(AnalyticsUploaderTest, ARestartSendsWhatTheLastRunLeftUnderTheSameId) {
    const int port = lf::test::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    ScratchDir dir;
    const auto queue = dir / "queue.jsonl";
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/events";
    std::string firstId;
    {
        // In a scope of its own, so that the first run is over before the second opens the same
        // queue file.
        UploadingGame game(Quick(url, queue));
        game.Report("Level_3");
        game.Report("Level_3", lf::ProgressionStatus::fail);
        ASSERT_TRUE(game.StepUntil([&] { return game.Logged("failed"); }));
        game.uploader->Drain();
        auto lines = FileLines(queue);
        ASSERT_EQ(lines.size(), 2u);
        // The id is stored with each line, which is how the next run can send the batch under it
        // again.
        firstId = nlohmann::json::parse(lines[0])["batch"];
    }

    FakeCollector collector;
    ASSERT_TRUE(collector.Start(port));
    UploadingGame again(Quick(url, queue));
    // Reported while the old batch still waits. That batch holds two events of three, yet Level_4
    // must not fill it up, or the same id would stand for different contents.
    again.Report("Level_4");
    // Two old events and one new one make three.
    ASSERT_TRUE(again.StepUntil([&] { return collector.Received().size() == 3; }));
    ASSERT_TRUE(again.StepUntil([&] { return again.uploader->waiting() == 0; }));
    auto batches = collector.batches();
    ASSERT_EQ(batches.size(), 2u);
    // The old batch goes as it was, before this run's events and without them.
    EXPECT_EQ(batches[0]["batch"], firstId);
    EXPECT_EQ(batches[0]["events"].size(), 2u);
    EXPECT_EQ(batches[0]["events"][1]["status"], "fail");
    EXPECT_EQ(batches[1]["events"][0]["progression"], "Level_4");
}

// One way for a collector to answer wrongly. The name becomes part of the test's name, so it has
// to be letters, digits or underscores.
struct BrokenAnswer {
    const char* name;
    FakeCollector::Answer answer;
};

class BrokenAnswerTest : public ::testing::TestWithParam<BrokenAnswer> {};

// The first answer is broken; the batch is kept and sent again, the same, until one is right.
TEST_P(BrokenAnswerTest, KeepsTheBatchAndSendsItAgain) {
    FakeCollector collector;
    ASSERT_TRUE(collector.Start());
    // Atomic because the server's thread changes it.
    std::atomic<bool> broken = true;
    collector.SetAnswer(
        [&broken, answer = GetParam().answer](const nlohmann::json& batch, httplib::Response& res) {
            // exchange returns the old value: true for the first batch, which gets the broken
            // answer, and false for those after it.
            if (broken.exchange(false)) return answer(batch, res);
            FakeCollector::Acknowledge(batch, res);
        });
    UploadingGame game(Quick(collector.Url()));
    for (const auto& name : Levels(1, 3)) game.Report(name);
    ASSERT_TRUE(game.StepUntil([&] { return game.Logged("failed"); }));
    // The failed batch still counts in full, since only a right answer removes it.
    EXPECT_EQ(game.uploader->waiting(), 3u);
    ASSERT_TRUE(game.StepUntil([&] { return game.uploader->waiting() == 0; }));

    auto batches = collector.batches();
    ASSERT_EQ(batches.size(), 2u);
    // Same id and same events, so a collector can tell a repeat from new data.
    EXPECT_EQ(batches[1], batches[0]);
    EXPECT_EQ(collector.Received(), (std::vector<std::string>{"Level_1", "Level_2", "Level_3",
                                                              "Level_1", "Level_2", "Level_3"}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BrokenAnswerTest,
    ::testing::Values(BrokenAnswer{"ServerError",
                                   [](const nlohmann::json& batch, httplib::Response& res) {
                                       // The body names the right batch, but the status alone
                                       // makes it a failure.
                                       res.status = 500;
                                       FakeCollector::Acknowledge(batch, res);
                                   }},
                      BrokenAnswer{"Garbage",
                                   [](const nlohmann::json&, httplib::Response& res) {
                                       // A good status is not enough either: the body has to be
                                       // the JSON acknowledgement.
                                       res.set_content("<html>ok</html>", "text/html");
                                   }},
                      BrokenAnswer{"AnotherBatchNamed",
                                   [](const nlohmann::json&, httplib::Response& res) {
                                       // Well-formed, but four characters cannot match an id of
                                       // 32.
                                       res.set_content(R"({"batch":"0123"})", "application/json");
                                   }},
                      BrokenAnswer{"Redirect",
                                   [](const nlohmann::json&, httplib::Response& res) {
                                       // A 307 asks the client to repeat the same POST elsewhere;
                                       // the uploader has to count it as a failure and come back
                                       // to its own address.
                                       res.set_redirect("http://127.0.0.1:1/elsewhere", 307);
                                   }},
                      BrokenAnswer{"NoAnswerInTime",
                                   [](const nlohmann::json& batch, httplib::Response& res) {
                                       // Past the 1000 ms timeout, so the client has given up
                                       // before this correct acknowledgement is sent.
                                       std::this_thread::sleep_for(1500ms);
                                       FakeCollector::Acknowledge(batch, res);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyticsUploaderTest, AFullQueueDropsItsOldestEventsAndSaysSo) {
    const int port = lf::test::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    ScratchDir dir;
    const auto queue = dir / "queue.jsonl";
    auto options = Quick("http://127.0.0.1:" + std::to_string(port) + "/events", queue);
    // Each line holds a 32-digit id besides its event, so twenty of them do not fit.
    options.maxQueueBytes = 1000;
    UploadingGame game(options);
    for (const auto& name : Levels(1, 20)) {
        game.Report(name);
        // A frame after each report, so that the queue grows step by step rather than all at once.
        game.StepFrames(1);
    }
    game.uploader->Drain();
    EXPECT_LE(std::filesystem::file_size(queue), 1000u);
    EXPECT_TRUE(game.Logged("the upload queue is full; dropped the"));
    auto lines = FileLines(queue);
    // back() below needs at least one line.
    ASSERT_FALSE(lines.empty());
    // Room is made at the old end, so the newest event is still there.
    EXPECT_EQ(nlohmann::json::parse(lines.back())["event"]["progression"], "Level_20");

    FakeCollector collector;
    ASSERT_TRUE(collector.Start(port));
    ASSERT_TRUE(game.StepUntil([&] { return game.uploader->waiting() == 0; }));
    // What arrives is the newest stretch, in order, with nothing twice.
    const auto received = collector.Received();
    ASSERT_EQ(received.size(), lines.size());
    // The first level follows from the count: if 6 events were left, Levels(15, 20) would be
    // expected.
    EXPECT_EQ(received, Levels(21 - static_cast<int>(received.size()), 20));
}

TEST(AnalyticsUploaderTest, AQueueFileCutOffMidLineIsReadUpToItsLastWholeLine) {
    const int port = lf::test::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    ScratchDir dir;
    const auto queue = dir / "queue.jsonl";
    {
        // Two good lines under one id, a line of junk between them and a last line cut off without
        // its newline. The scope closes the stream, so all of it is in the file before the
        // uploader starts.
        std::ofstream out(queue);
        out << R"({"batch":"00aa","event":{"event":"progression","progression":"Level_1"}})"
            << "\n"
            << "not a queued event\n"
            << R"({"batch":"00aa","event":{"event":"progression","progression":"Level_2"}})"
            << "\n"
            << R"({"batch":"00bb","event":{"event":"progr)";
    }
    UploadingGame game(Quick("http://127.0.0.1:" + std::to_string(port) + "/events", queue));
    game.Report("Level_3");
    ASSERT_TRUE(game.StepUntil([&] { return game.Logged("failed"); }));
    game.uploader->Drain();
    // The stub and the junk line are reported in different words, so both messages have to be
    // there.
    EXPECT_TRUE(game.Logged("cut off"));
    EXPECT_TRUE(game.Logged("not events"));
    // The file is whole again: this run's event is a line of its own, not glued to the stub.
    std::vector<std::string> inFile;
    // parse throws on a line that is not JSON, so leftover junk or a glued line would show here.
    for (const auto& line : FileLines(queue))
        inFile.push_back(nlohmann::json::parse(line)["event"]["progression"]);
    EXPECT_EQ(inFile, (std::vector<std::string>{"Level_1", "Level_2", "Level_3"}));

    FakeCollector collector;
    ASSERT_TRUE(collector.Start(port));
    ASSERT_TRUE(game.StepUntil([&] { return game.uploader->waiting() == 0; }));
    EXPECT_EQ(collector.Received(), (std::vector<std::string>{"Level_1", "Level_2", "Level_3"}));
    // The events read back keep the id they had in the file.
    EXPECT_EQ(collector.batches()[0]["batch"], "00aa");
}

TEST(AnalyticsUploaderTest, TheLogNamesTheCollectorByItsHostOnly) {
    FakeCollector collector;
    ASSERT_TRUE(collector.Start());
    // Refuses each batch, so that the uploader has a failure to log.
    collector.SetAnswer([](const nlohmann::json&, httplib::Response& res) { res.status = 503; });
    // The query string carries the secret. It belongs to the address that is used, but must not
    // get into the log.
    UploadingGame game(Quick(collector.Url("?key=s3cret")));
    game.Report("Level_1");
    ASSERT_TRUE(game.StepUntil([&] { return game.Logged("failed"); }));
    EXPECT_EQ(collector.batches().size(), 1u);
    EXPECT_TRUE(game.Logged("127.0.0.1:"));
    for (const auto& line : game.log->lines)
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

TEST(AnalyticsUploaderTest, AnAddressThatIsNoWebAddressSendsNothingAndIsNotRepeated) {
    UploadingGame game(Quick("file:///home/s3cret"));
    game.Report("Level_1");
    // One simulated second, longer than the gathering time and the longest retry wait, and still
    // the event is neither sent nor dropped.
    game.StepFrames(60);
    EXPECT_EQ(game.uploader->waiting(), 1u);
    EXPECT_TRUE(game.Logged("not an http or https address"));
    // The path of a refused address stays out of the log too.
    for (const auto& line : game.log->lines)
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

}  // namespace
