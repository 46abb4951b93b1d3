/*
 * Gives promotion tests a web server they control and an engine whose display talks to it over
 * real HTTP. A test sets replies on server_ or values in config_, calls StartDisplay, then steps
 * the engine with RunUntil until the hits or the screen show what it waits for. The server answers
 * on threads of its own, so its replies and counts are shared under a mutex. Game time moves only
 * with Step, while replies need real time, and RunUntil therefore does both.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/settings/MemorySettings.h"
#include "platform/system/AddressOpener.h"
#include "promo/AppPromoButton.h"
#include "promo/AppPromoTransform.h"
#include "scenes/PromoTemplates.h"
#include "state/GameStatics.h"
#include "support/GifWriter.h"
#include "support/LoopbackServer.h"

// A promotion server of the test's own on the loopback: each request name answers as the
// test says (by default as a working server would), and every request is counted.
class FakePromoServer {
public:
    // Kept an aggregate so that tests can write {status, body} and leave the type and delay at
    // their defaults.
    struct Reply {
        int status = 200;
        std::string body;
        std::string type = "text/plain";
        int delayMs = 0;
    };

    // There is no entry for getimagefromappid here, because its reply contains the server's own
    // address; Answer builds it per request.
    FakePromoServer() {
        gif_ = lf::test::MakeGif(24, 10, 3, 10);
        replies_ = {
            {"registerappiddeviceid", {200, "1"}},
            {"getisadenabledfromappid", {200, "1"}},
            {"getcategoryidfromourappid", {200, "\"racing\""}},
            {"getallappidsfromdeviceid",
             {200,
              "[\"com_DOT_maker_DOT_one\",\"com_DOT_maker_DOT_two\",\"com_DOT_maker_DOT_three\"]"}},
            {"getorientationfromappid", {200, "\"Landscape\""}},
            {"appidimpressioncount", {200, "1"}},
            {"appidclickcount", {200, "1"}},
            {"appiddeviceidconversioncount", {200, "1"}},
        };
        server_.server().Get(R"(/api/([a-z]+))",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 Answer(req.matches[1], req, res);
                             });
        // The "picture:" prefix keeps picture files apart from request names in the shared maps.
        server_.server().Get(R"(/pictures/([a-z.]+))",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 Answer("picture:" + std::string(req.matches[1]), req, res);
                             });
    }
    // The server's handlers use the members below: it stops (and its threads end) before they go.
    ~FakePromoServer() { server_.Stop(); }
    // The handlers hold this object's address, so a copy would leave them pointing at the
    // original.
    FakePromoServer(const FakePromoServer&) = delete;
    FakePromoServer& operator=(const FakePromoServer&) = delete;

    bool Start() { return server_.Start(); }
    std::string Base() const { return server_.Url("/api/"); }
    std::string PictureUrl(const std::string& name) const {
        return server_.Url("/pictures/" + name);
    }

    // May be called while the server runs; the next request to arrive gets the new reply.
    void Set(const std::string& request, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[request] = std::move(reply);
    }
    int Hits(const std::string& request) {
        std::lock_guard lock(mutex_);
        // A name never requested is entered with zero, so asking for it gives 0.
        return hits_[request];
    }
    int AllHits() {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (auto& [name, count] : hits_) n += count;
        return n;
    }
    std::string LastQuery(const std::string& request) {
        std::lock_guard lock(mutex_);
        return queries_[request];
    }
    const std::string& gif() const { return gif_; }

private:
    // Runs on the server's threads. It counts the request, chooses a copy of the reply under the
    // lock and sends it after the lock is released.
    void Answer(const std::string& name, const httplib::Request& req, httplib::Response& res) {
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            ++hits_[name];
            queries_[name] = req.target;
            // A reply set for one promoted game ("getimagefromappid?two") comes first.
            auto found = replies_.find(name + "?" + req.get_param_value("PromoAppID"));
            // With PromoAppID=two, "getimagefromappid?two" is tried first and then
            // "getimagefromappid"; the built-in picture replies and the 404 come only after both.
            if (found == replies_.end()) found = replies_.find(name);
            if (found != replies_.end()) {
                reply = found->second;
            } else if (name == "getimagefromappid") {
                reply.body = "\"" + server_.Url("/pictures/promo.gif") + "\"";
            } else if (name == "picture:promo.gif") {
                reply = {200, gif_, "image/gif"};
            } else {
                reply = {404, "unknown"};
            }
        }
        // Sleeps outside the lock, so a delayed reply holds up neither other requests nor the
        // test's reading of the counts.
        if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        res.status = reply.status;
        res.set_content(reply.body, reply.type);
    }

    lf::test::LoopbackServer server_;
    // Guards the replies, hits and queries. The GIF needs no lock: it is made in the constructor
    // and only read afterwards.
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::string> queries_;
    std::string gif_;
};

// An engine with the real HTTP client, a recording opener and the promotion canvas's
// in-scene display on a canvas of its own, all pointed at the fake server.
class PromoFixture : public ::testing::Test {
protected:
    // Each service's raw pointer is taken before its ownership moves into the engine, so the
    // pointers are good only while engine_ lives.
    PromoFixture() {
        GameStatics::ResetAll();
        lf::Services services;
        auto log = std::make_unique<lf::CapturedLog>();
        log_ = log.get();
        services.log = std::move(log);
        auto settings = std::make_unique<lf::MemorySettings>();
        settings_ = settings.get();
        services.Provide<lf::Settings>(std::move(settings));
        services.Provide<lf::HttpClient>(std::make_unique<lf::CurlHttpClient>());
        auto opener = std::make_unique<lf::RecordingOpener>();
        opener_ = opener.get();
        services.Provide<lf::AddressOpener>(std::move(opener));
        engine_ = std::make_unique<lf::Engine>(std::move(services));
        // Empty means that StartDisplay fills in the fake server's address; a test that sets its
        // own keeps it.
        config_.androidBaseUrl = config_.iosBaseUrl = "";
        config_.androidStoreBase = "https://store.example/details?id=";
        config_.iosStoreBase = "https://store.example/app/id";
        config_.androidDefaultApp = "com.maker.fallback";
        config_.iosDefaultApp = "1";
        config_.appId = "com.maker.lanefire";
        config_.changeAdAfterSeconds = 5;
    }
    ~PromoFixture() override {
        // The engine goes first, with its scene objects, so that nothing in the scene can touch
        // the statics after they are reset.
        engine_.reset();
        GameStatics::ResetAll();
    }

    // Starts the fake server and puts the in-scene display on screen.
    void StartDisplay(bool startServer = true) {
        // Pass false when the test has already started the server or wants none. A failed ASSERT
        // here leaves only this function, not the calling test.
        if (startServer) {
            ASSERT_TRUE(server_.Start());
        }
        if (config_.androidBaseUrl.empty())
            config_.androidBaseUrl = config_.iosBaseUrl = server_.Base();
        AppPromoButton::adReadyEvent.Add([this](int) { ++readyCount_; });
        // Built as a scene builds it: every value is set before anything wakes.
        const PromoConfig config = config_;
        engine_->Spawn(lf::Template("TestCanvas", [config](lf::SceneObject& canvas) {
            canvas.Add<lf::Canvas>().ScaleWithScreenSize({1280, 720}, 0.5f);
            canvas.Add<lf::LayoutRect>();
            PromoTemplates::InSceneDisplay(canvas, config);
        }));
        engine_->Step();
    }

    // Steps frames, a couple of milliseconds of real time apart, until `done` or `frames`.
    bool RunUntil(const std::function<bool()>& done, int frames = 900) {
        // The condition is checked before every step and once more after the last, so one that
        // already holds costs no frame. The default of 900 steps is 15 seconds of game time but at
        // least 1.8 seconds of real time, and the sleeps give the server's threads and the
        // transfers time to run.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Run(int frames) {
        // A condition that never holds makes RunUntil take every step.
        RunUntil([] { return false; }, frames);
    }

    std::vector<AppPromoButton*> Buttons() {
        std::vector<AppPromoButton*> out;
        // Frames without a button are skipped, so a position in this list need not equal the
        // frame's index.
        for (const auto& frame : AppPromoTransform::appPromoFramesStatic)
            if (AppPromoButton* b = PromoFrames::ButtonOf(frame)) out.push_back(b);
        return out;
    }
    // The kept frame on screen: laid out at a rectangle rather than parked.
    int FrameOnScreen() {
        // Stays -1 when nothing is shown; if several frames qualified, the last would be returned.
        int shown = -1;
        for (int i = 0; i < static_cast<int>(AppPromoTransform::appPromoFramesStatic.size()); ++i) {
            const auto& frame =
                AppPromoTransform::appPromoFramesStatic[static_cast<std::size_t>(i)];
            AppPromoButton* button = PromoFrames::ButtonOf(frame);
            auto* rect = frame ? frame->Find<lf::LayoutRect>() : nullptr;
            auto* buttonRect = button ? button->Find<lf::LayoutRect>() : nullptr;
            // Both the frame and its button must be away from the parking place, and the frame
            // active, since any one of these keeps it off the screen.
            if (rect && buttonRect && rect->anchorOffset != AppPromoButton::kParking &&
                buttonRect->anchorOffset != AppPromoButton::kParking &&
                frame->object().activeInScene())
                shown = i;
        }
        return shown;
    }

    lf::Engine& engine() { return *engine_; }
    lf::Settings& settings() { return *settings_; }

    FakePromoServer server_;
    PromoConfig config_;
    // Borrowed from the engine's services, as are the log and settings below.
    lf::RecordingOpener* opener_ = nullptr;
    lf::CapturedLog* log_ = nullptr;
    lf::Settings* settings_ = nullptr;
    std::unique_ptr<lf::Engine> engine_;
    // Counts ready events from all buttons together; the event's argument is ignored.
    int readyCount_ = 0;
};
