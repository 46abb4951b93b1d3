/*
 * Runs the curl-based client against a real server on the loopback address and checks what a
 * caller gets back. Tests that need the server register its handlers first, start it, and then
 * ask. Replies are delivered while the engine steps, so Fetch steps frames until the callback has
 * stored one. Failures arrive the same way, as a reply whose ok is false and whose error says why.
 * The suites at the end need no server and check the helpers that encode and take apart addresses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/http/CurlHttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// An engine with the real client, and a loopback server whose replies each test sets.
class HttpClientTest : public ::testing::Test {
protected:
    // Puts the real client in place; an engine left without this call answers requests with the
    // offline default, as OfflineDefaultFailsWithoutTheNetwork shows.
    HttpClientTest() { engine_.Add<lf::HttpClient>(std::make_unique<lf::CurlHttpClient>()); }

    lf::HttpClient& http() { return engine_.Get<lf::HttpClient>(); }

    // Asks for `url` and steps frames (a few milliseconds apart, four seconds at most) until
    // the reply comes; the frame it came in is kept. With `body`, the request is a POST of it.
    std::optional<lf::HttpReply> Fetch(const std::string& url, lf::HttpOptions options = {},
                                       std::optional<std::string> body = std::nullopt) {
        std::optional<lf::HttpReply> reply;
        const std::int64_t asked = engine_.time().frameCount();
        auto done = [&](const lf::HttpReply& r) {
            reply = r;
            answeredFrame_ = engine_.time().frameCount();
        };
        // The handle must live as long as the wait, because dropping it cancels the request. It
        // also goes away on return, so the callback cannot run later and write to `reply`, a local
        // it holds by reference.
        auto request = body ? http().Post(url, *body, "application/json", done, options)
                            : http().Get(url, done, options);
        // At most 800 rounds of 5 ms. The sleep is skipped once the reply is in, and the loop then
        // ends.
        for (int i = 0; i < 800 && !reply; ++i) {
            engine_.Step();
            if (!reply) std::this_thread::sleep_for(5ms);
        }
        // Also fails when no reply came: answeredFrame_ is then still -1, or the frame of an
        // earlier fetch, and neither is greater than `asked`.
        EXPECT_GT(answeredFrame_, asked) << "a reply never comes in the frame that asked";
        return reply;
    }

    lf::Engine engine_;
    lf::test::LoopbackServer server_;
    std::int64_t answeredFrame_ = -1;
};

TEST_F(HttpClientTest, TextReplyArrivesInALaterFrame) {
    server_.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        // The quotes are part of the body and must come back untouched, as the client does not
        // parse what it receives.
        res.set_content("\"1\"", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    auto reply = Fetch(server_.Url("/hello"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "\"1\"");
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
    // A port with no listener, so the connection is refused at once. The check below stops the
    // test if no such port could be found.
    const int port = lf::test::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    auto reply = Fetch("http://127.0.0.1:" + std::to_string(port) + "/x");
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_FALSE(reply->error.empty());
}

TEST_F(HttpClientTest, ServerErrorIsAFailureEvenWithABody) {
    server_.server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("1", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    auto reply = Fetch(server_.Url("/broken"));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, 500);
    // The server's "1" must not reach the caller, who could otherwise take the body of an error
    // page for a real answer.
    EXPECT_TRUE(reply->body.empty());
}

TEST_F(HttpClientTest, ReplyOverTheCapFails) {
    server_.server().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        // 204800 bytes against a cap of 1024. The reply must fail as a whole, with no cut-off body
        // handed over, and its error names the cap.
        res.set_content(std::string(200 * 1024, 'x'), "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    lf::HttpOptions options;
    options.maxBodyBytes = 1024;
    auto reply = Fetch(server_.Url("/huge"), options);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(reply->body.empty());
    EXPECT_NE(reply->error.find("larger than 1024"), std::string::npos) << reply->error;
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    server_.server().Get("/silent", [](const httplib::Request&, httplib::Response& res) {
        // The three times depend on each other: the client gives up at 300 ms, the handler answers
        // at 1500 ms, and the limit of 1400 ms lies between them. A client that waited for the
        // answer would miss that limit.
        std::this_thread::sleep_for(1500ms);
        res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    lf::HttpOptions options;
    options.totalTimeoutMs = 300;
    const auto began = std::chrono::steady_clock::now();
    auto reply = Fetch(server_.Url("/silent"), options);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1400ms);
}

TEST_F(HttpClientTest, SlowDripIsCutOffByTheTotalTimeout) {
    server_.server().Get("/drip", [](const httplib::Request&, httplib::Response& res) {
        // Sends one byte every 50 ms, 40 in all, so the whole body takes about two seconds.
        // `offset` is the number of bytes already sent. Since data keeps coming, a timeout on
        // silence alone would not fire; only a limit on the total time ends this at 400 ms, after
        // roughly eight bytes.
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= 40) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(50ms);
            return sink.write("1", 1);
        });
    });
    ASSERT_TRUE(server_.Start());
    lf::HttpOptions options;
    options.totalTimeoutMs = 400;
    auto reply = Fetch(server_.Url("/drip"), options);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlySoFar) {
    server_.server().Get(R"(/hop/(\d+))",
                         [this](const httplib::Request& req, httplib::Response& res) {
                             // Each hop redirects to the next lower number. /hop/2 needs two
                             // redirects and just meets the limit, while /hop/3 needs three and
                             // fails. The address is built when the request comes in, by which
                             // time the server has started.
                             const int n = std::stoi(req.matches[1]);
                             if (n == 0)
                                 res.set_content("arrived", "text/plain");
                             else
                                 res.set_redirect(server_.Url("/hop/" + std::to_string(n - 1)));
                         });
    ASSERT_TRUE(server_.Start());
    lf::HttpOptions options;
    options.maxRedirects = 2;
    auto near = Fetch(server_.Url("/hop/2"), options);
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->ok) << near->error;
    EXPECT_EQ(near->body, "arrived");
    auto far = Fetch(server_.Url("/hop/3"), options);
    ASSERT_TRUE(far);
    EXPECT_FALSE(far->ok);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    // Three other schemes, a web scheme without a host, an address without a scheme, and an empty
    // string. Each must still be answered through the callback in a later frame, which Fetch
    // checks.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                            "http://", "127.0.0.1/x", ""}) {
        auto reply = Fetch(url);
        ASSERT_TRUE(reply) << url;
        EXPECT_FALSE(reply->ok) << url;
        EXPECT_NE(reply->error.find("not an http"), std::string::npos) << url;
    }
}

TEST_F(HttpClientTest, DroppedRequestNeverCompletes) {
    int hits = 0;
    server_.server().Get("/slow", [&hits](const httplib::Request&, httplib::Response& res) {
        ++hits;
        std::this_thread::sleep_for(100ms);
        res.set_content("x", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    bool called = false;
    {
        // The block ends the handle's life. The step before that gives the request a chance to get
        // under way, so that dropping it has something to cancel.
        auto request =
            http().Get(server_.Url("/slow"), [&](const lf::HttpReply&) { called = true; });
        engine_.Step();
    }
    // About 300 ms of frames, well past the handler's 100 ms, so a reply that was still going to
    // be delivered would show up here.
    for (int i = 0; i < 60; ++i) {
        engine_.Step();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(called);
    // A dropped request must also give back its place, or it would count against kMaxInFlight.
    EXPECT_EQ(http().inFlight(), 0u);
}

TEST_F(HttpClientTest, RequestsBeyondTheBoundWaitTheirTurn) {
    server_.server().Get("/n", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("n", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    // Four more than may run at once, so some have to queue.
    constexpr int kCount = static_cast<int>(lf::HttpClient::kMaxInFlight) + 4;
    int answered = 0;
    // Keeps all handles alive until the end; a handle dropped inside the loop would cancel its
    // request and `answered` could not reach kCount.
    std::vector<lf::HttpRequest> requests;
    for (int i = 0; i < kCount; ++i)
        requests.push_back(http().Get(server_.Url("/n"), [&](const lf::HttpReply& r) {
            EXPECT_TRUE(r.ok) << r.error;
            ++answered;
        }));
    std::size_t most = 0;
    for (int i = 0; i < 800 && answered < kCount; ++i) {
        engine_.Step();
        // Sampled after each step, when waiting requests may have moved up into places that came
        // free.
        most = std::max(most, http().inFlight());
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(answered, kCount);
    EXPECT_LE(most, lf::HttpClient::kMaxInFlight);
}

TEST_F(HttpClientTest, PostSendsItsBodyAndContentType) {
    std::string received, type, method;
    // Runs on the server's side while the test steps frames. The captured strings are read only
    // after the reply has arrived, when the handler has filled them.
    server_.server().Post("/in", [&](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        type = req.get_header_value("Content-Type");
        method = req.method;
        res.set_content("{\"ok\":1}", "application/json");
    });
    ASSERT_TRUE(server_.Start());
    // Large enough that a client waiting for a go-ahead ("Expect: 100-continue") would stall.
    const std::string body = "{\"x\":\"" + std::string(4000, 'a') + "\"}";
    auto reply = Fetch(server_.Url("/in"), {}, body);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok) << reply->error;
    EXPECT_EQ(reply->body, "{\"ok\":1}");
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(received, body);
    EXPECT_EQ(type, "application/json");
}

// A POST's body goes only where it was sent: a redirect is its failure, and is not followed.
TEST_F(HttpClientTest, PostFollowsNoRedirect) {
    int elsewhere = 0;
    server_.server().Post("/moved", [this](const httplib::Request&, httplib::Response& res) {
        // Status 307 tells a client to repeat the same method and body at the new address. A
        // client that followed it would therefore reach the POST handler below and raise
        // `elsewhere`.
        res.set_redirect(server_.Url("/elsewhere"), 307);
    });
    server_.server().Post("/elsewhere", [&](const httplib::Request&, httplib::Response& res) {
        ++elsewhere;
        res.set_content("took it", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    auto reply = Fetch(server_.Url("/moved"), {}, std::string("{}"));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    // The redirect's own status is passed on, so the caller can tell this from a lost connection.
    EXPECT_EQ(reply->status, 307);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(HttpClientTest, ABodyOverTheSendCapFailsBeforeAnythingIsSent) {
    int hits = 0;
    server_.server().Post("/in", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("x", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    lf::HttpOptions options;
    options.maxSendBytes = 100;
    // One byte over the cap of 100. The count of hits shows that the refusal came before the
    // server saw a request.
    auto reply = Fetch(server_.Url("/in"), options, std::string(101, 'a'));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_NE(reply->error.find("larger than 100"), std::string::npos) << reply->error;
    EXPECT_EQ(hits, 0);
}

TEST_F(HttpClientTest, AContentTypeCannotAddHeaders) {
    std::optional<lf::HttpReply> reply;
    // A line break inside the value would end the Content-Type header and begin a new one. The
    // error has to name the control character, which shows that the value was refused and not
    // merely that the connection failed.
    auto request = http().Post("http://127.0.0.1:1/x", "{}", "text/plain\r\nX-Evil: 1",
                               [&](const lf::HttpReply& r) { reply = r; });
    // No server is involved, so a few frames are enough and Fetch's long wait is not needed.
    engine_.Step();
    engine_.Step();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_NE(reply->error.find("control character"), std::string::npos) << reply->error;
}

TEST_F(HttpClientTest, AllowOnlyReachesNoOtherOrigin) {
    int hits = 0;
    server_.server().Get("/n", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("n", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
    // An origin is scheme, host and port together, written without a path.
    http().AllowOnly({"http://127.0.0.1:" + std::to_string(server_.port())});
    auto allowed = Fetch(server_.Url("/n"));
    ASSERT_TRUE(allowed);
    EXPECT_TRUE(allowed->ok) << allowed->error;
    // The same server under another name is another origin.
    auto other = Fetch("http://localhost:" + std::to_string(server_.port()) + "/n");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->ok);
    EXPECT_NE(other->error.find("offline"), std::string::npos) << other->error;
    // Only the allowed request reached the handler; the other failed before going out, although
    // its name leads to the same machine.
    EXPECT_EQ(hits, 1);
}

TEST_F(HttpClientTest, OfflineDefaultFailsWithoutTheNetwork) {
    lf::Engine quiet;
    std::optional<lf::HttpReply> reply;
    auto request = quiet.Get<lf::HttpClient>().Get("http://127.0.0.1:1/x",
                                                   [&](const lf::HttpReply& r) { reply = r; });
    // Even a client that can fail at once must not call back from inside Get; the reply waits for
    // a step.
    EXPECT_FALSE(reply);
    quiet.Step();
    quiet.Step();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
}

// `raw` is the text to encode and `encoded` the exact result, with hex digits in upper case.
struct EncodeCase {
    const char* name;
    const char* raw;
    const char* encoded;
};

class PercentEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(PercentEncodeTest, EncodesAllButUnreserved) {
    EXPECT_EQ(lf::PercentEncode(GetParam().raw), GetParam().encoded);
}

// Encoding works byte by byte, so the two UTF-8 bytes C3 A9 become two escapes. A space turns into
// %20, and a real plus into %2B so that it cannot be read back as a space. Letters, digits and
// "-._~" pass unchanged.
INSTANTIATE_TEST_SUITE_P(Values, PercentEncodeTest,
                         ::testing::Values(EncodeCase{"WireIdentifier", "com_DOT_maker_DOT_game",
                                                      "com_DOT_maker_DOT_game"},
                                           EncodeCase{"QueryBreakers", "a&b=c?d#e",
                                                      "a%26b%3Dc%3Fd%23e"},
                                           EncodeCase{"SpaceAndPlus", "a b+c", "a%20b%2Bc"},
                                           EncodeCase{"Utf8", "\xC3\xA9", "%C3%A9"},
                                           EncodeCase{"Unreserved", "-._~", "-._~"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An address with the host and the origin expected from it; both are empty when the address is
// refused.
struct HostCase {
    const char* name;
    const char* url;
    const char* host;
    const char* origin;
};

class WebAddressHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(WebAddressHostTest, KeepsOnlyWhatMayBeLogged) {
    EXPECT_EQ(lf::WebAddressHost(GetParam().url), GetParam().host);
    EXPECT_EQ(lf::WebAddressOrigin(GetParam().url), GetParam().origin);
}

// The host keeps its port and its letter case, while the origin is put in lower case so that two
// spellings compare equal. Path, query and fragment are dropped from both. An address with a user
// name gives nothing at all, not even its host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressHostTest,
    ::testing::Values(HostCase{"KeyInTheQuery", "http://127.0.0.1:8766/events?key=s3cret",
                               "127.0.0.1:8766", "http://127.0.0.1:8766"},
                      HostCase{"KeyInThePath", "https://Collector.Example/k/s3cret",
                               "Collector.Example", "https://collector.example"},
                      HostCase{"FragmentOnly", "HTTP://h#s3cret", "h", "http://h"},
                      HostCase{"NotAWebAddress", "ftp://h/s3cret", "", ""},
                      HostCase{"UserName", "http://u:s3cret@h/", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WithQuery, AddsEncodedPairs) {
    // The first pair is joined with "?", a further one with "&". The value's own "&" is escaped
    // and so cannot begin another pair.
    EXPECT_EQ(lf::WithQuery("http://h/p", "AppID", "a&b"), "http://h/p?AppID=a%26b");
    EXPECT_EQ(lf::WithQuery("http://h/p?x=1", "y", "2"), "http://h/p?x=1&y=2");
}

}  // namespace
