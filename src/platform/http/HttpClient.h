#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Module.h"

namespace lf {

// Limits of one request. A reply larger than maxBodyBytes is a failure, not a cut-off body;
// a body to send larger than maxSendBytes fails before anything is sent. A GET follows at most
// maxRedirects redirects, each only to another http or https address; a POST follows none.
struct HttpOptions {
    long connectTimeoutMs = 4000;
    long totalTimeoutMs = 10000;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxSendBytes = 256 * 1024;
    int maxRedirects = 3;
};

// What one request asks: a GET of `url`, or a POST of `body` (of `contentType`) to it.
struct HttpCall {
    enum class Method { get, post };
    Method method = Method::get;
    std::string url;
    std::string body;
    std::string contentType;
};

// How a request ended. `ok` only for a complete body with an HTTP status of 200 to 299.
struct HttpReply {
    bool ok = false;
    long status = 0;    // the HTTP status, 0 when no answer came
    std::string body;   // text or picture bytes, as sent
    std::string error;  // why it failed, for the log
};

// Keeps a request alive. When it is dropped (the asking behaviour is gone) the request is
// cancelled and its completion never runs.
class HttpRequest {
public:
    HttpRequest() = default;
    bool active() const { return token_ && !token_->finished; }
    void Cancel() { token_.reset(); }

private:
    friend class HttpClient;
    struct Token {
        bool finished = false;
    };
    std::shared_ptr<Token> token_;
};

// Plain HTTP GETs and POSTs that never hold up a frame. Each request is polled from the module's
// frame-begin hook; its completion runs there, on the main thread, never in the frame that
// asked. Only http and https addresses are fetched. At most kMaxInFlight transfers run at
// once; later ones wait their turn, and past kMaxWaiting more a request fails at once.
//
// A module (order kOrder). The quiet default is offline: every request fails in the next
// frame without touching the network, so tests and tools never reach outside by accident.
class HttpClient : public Module {
public:
    static constexpr int kOrder = 170;
    static constexpr std::size_t kMaxInFlight = 8;
    static constexpr std::size_t kMaxWaiting = 64;
    using Completion = std::function<void(const HttpReply&)>;

    static std::unique_ptr<HttpClient> CreateDefault();
    ~HttpClient() override;
    int order() const override { return kOrder; }
    void OnFrameBegin() override;

    HttpRequest Get(std::string url, Completion done, HttpOptions options = {});
    // Sends `body` as the request's content, with `contentType` (e.g. "application/json").
    HttpRequest Post(std::string url, std::string body, std::string contentType, Completion done,
                     HttpOptions options = {});

    // From now on only addresses of these origins (scheme, host and port, e.g.
    // "http://127.0.0.1:8766") are reached; any other fails as an offline request would.
    // A headless run uses it to reach only the servers its command line names.
    void AllowOnly(std::vector<std::string> origins);

    std::size_t inFlight() const { return running_.size(); }
    std::size_t waiting() const { return waiting_.size(); }

protected:
    using Id = std::uint64_t;
    void Attached() override { attached_ = true; }
    // The transport: start a transfer, move every running one on without waiting, stop one.
    virtual void Begin(Id id, const HttpCall& call, const HttpOptions& options) = 0;
    virtual void Poll() = 0;
    virtual void Abort(Id id) = 0;
    // The transport reports a finished transfer (from Poll or Begin).
    void Finished(Id id, HttpReply reply);

private:
    struct Pending {
        HttpCall call;
        HttpOptions options;
        Completion done;
        std::weak_ptr<HttpRequest::Token> token;
        std::int64_t askedFrame = 0;
    };
    struct Done {
        Id id;
        HttpReply reply;
    };
    HttpRequest Ask(HttpCall call, Completion done, const HttpOptions& options);
    void StartWaiting();
    void DropCancelled();
    std::int64_t Frame() const;

    bool attached_ = false;
    std::optional<std::vector<std::string>> allowed_;
    Id nextId_ = 1;
    std::unordered_map<Id, Pending> running_;
    std::deque<std::pair<Id, Pending>> waiting_;
    std::vector<Done> done_;
    // Answers found before their transfer could start (a refused address, a full queue).
    std::vector<std::pair<Pending, HttpReply>> refused_;
};

// True for an absolute http:// or https:// address with a host.
bool IsWebAddress(std::string_view url);
// The host (and port, when given) of a web address, e.g. "127.0.0.1:8766": what may be said
// about an address in a log, since its path or query may carry a key. Empty for anything else.
std::string WebAddressHost(std::string_view url);
// The scheme, host and port of a web address, lower-cased ("http://127.0.0.1:8766").
std::string WebAddressOrigin(std::string_view url);
// Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
std::string PercentEncode(std::string_view value);
// `url` with "key=value" added to its query, both percent-encoded.
std::string WithQuery(std::string url, std::string_view key, std::string_view value);

}  // namespace lf
