/*
 * Queues requests, starts them through the transport hooks and delivers their replies at the start
 * of a frame. Ask puts a request in waiting_, or in refused_ with its error; StartWaiting moves it
 * to running_ and calls Begin; the transport answers through Finished, which fills done_.
 * OnFrameBegin drives all of this and runs the completions last. The address helpers at the end
 * decide what counts as a web address and build the origins that Ask compares.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/http/OfflineHttpClient.h"

namespace lf {

std::unique_ptr<HttpClient> HttpClient::CreateDefault() {
    return std::make_unique<OfflineHttpClient>();
}

HttpClient::~HttpClient() = default;

// Before the module is attached the frame counts as 0, so a request asked then can complete once
// the count is above 0.
std::int64_t HttpClient::Frame() const {
    return attached_ ? engine().time().frameCount() : 0;
}

HttpRequest HttpClient::Get(std::string url, Completion done, HttpOptions options) {
    HttpCall call;
    call.url = std::move(url);
    return Ask(std::move(call), std::move(done), options);
}

HttpRequest HttpClient::Post(std::string url, std::string body, std::string contentType,
                             Completion done, HttpOptions options) {
    HttpCall call;
    call.method = HttpCall::Method::post;
    call.url = std::move(url);
    call.body = std::move(body);
    call.contentType = std::move(contentType);
    return Ask(std::move(call), std::move(done), options);
}

// Entries are compared as they stand with what WebAddressOrigin returns, so they must be
// lower-case and without a path. An empty list refuses every address, while never calling this
// allows them all.
void HttpClient::AllowOnly(std::vector<std::string> origins) {
    allowed_ = std::move(origins);
}

HttpRequest HttpClient::Ask(HttpCall call, Completion done, const HttpOptions& options) {
    HttpRequest handle;
    // The handle owns the token and Pending holds it weakly, so the request counts as cancelled
    // once no copy of the handle is left.
    handle.token_ = std::make_shared<HttpRequest::Token>();
    Pending pending{std::move(call), options, std::move(done), handle.token_, Frame()};
    const HttpCall& c = pending.call;
    // Moves `pending` away, which also empties what `c` refers to, so it may run once and nothing
    // may read `c` after it. The message is built by the caller before that move.
    auto refuse = [&](std::string why) {
        HttpReply reply;
        reply.error = std::move(why);
        refused_.push_back({std::move(pending), std::move(reply)});
    };
    // A content type goes into a header line: a line break in it would add headers of its own.
    const bool headerSafe = std::none_of(c.contentType.begin(), c.contentType.end(),
                                         [](unsigned char ch) { return ch < ' ' || ch == 0x7f; });
    if (!IsWebAddress(c.url)) {
        refuse("not an http or https address: " + c.url);
    } else if (allowed_ && std::find(allowed_->begin(), allowed_->end(), WebAddressOrigin(c.url)) ==
                               allowed_->end()) {
        refuse("offline: this run reaches only the servers it was given");
    } else if (!headerSafe) {
        refuse("the content type holds a control character");
    } else if (c.body.size() > options.maxSendBytes) {
        refuse("the body to send is larger than " + std::to_string(options.maxSendBytes) +
               " bytes");
    } else if (waiting_.size() >= kMaxWaiting) {
        refuse("too many requests waiting");
    } else {
        // Goes through the queue even when a transfer slot is free; OnFrameBegin starts it.
        waiting_.push_back({nextId_++, std::move(pending)});
    }
    return handle;
}

// Only stores the reply, so a transport may call this from inside Begin or Poll without disturbing
// running_.
void HttpClient::Finished(Id id, HttpReply reply) {
    done_.push_back({id, std::move(reply)});
}

void HttpClient::DropCancelled() {
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->second.token.expired()) {
            // The transfer may have ended already, with its reply held back in done_, so Abort
            // must accept an id the transport no longer knows.
            Abort(it->first);
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(waiting_, [](const auto& w) { return w.second.token.expired(); });
}

void HttpClient::StartWaiting() {
    while (running_.size() < kMaxInFlight && !waiting_.empty()) {
        auto [id, pending] = std::move(waiting_.front());
        waiting_.pop_front();
        auto [it, added] = running_.emplace(id, std::move(pending));
        // The request is in running_ before Begin, so a reply reported at once still finds its id.
        // The references passed on point into the map's entry.
        Begin(id, it->second.call, it->second.options);
    }
}

// Cancelled requests go first, which frees their slots for waiting ones before the transport is
// polled.
void HttpClient::OnFrameBegin() {
    const std::int64_t frame = Frame();
    DropCancelled();
    StartWaiting();
    Poll();

    // Completions run last, and only for requests asked in an earlier frame; one asked this
    // frame (possible from another module's hook) waits for the next.
    std::vector<std::pair<Completion, HttpReply>> ready;
    for (auto it = refused_.begin(); it != refused_.end();) {
        // A request asked in frame 7 is held back while the count is 7 and answered in frame 8.
        if (it->first.askedFrame < frame) {
            if (auto token = it->first.token.lock()) {
                token->finished = true;
                ready.push_back({std::move(it->first.done), std::move(it->second)});
            }
            it = refused_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Done> later;
    for (Done& d : done_) {
        auto found = running_.find(d.id);
        // The request was cancelled after its reply was stored, so the reply is discarded.
        if (found == running_.end()) continue;
        if (found->second.askedFrame >= frame) {
            later.push_back(std::move(d));
            continue;
        }
        if (auto token = found->second.token.lock()) {
            token->finished = true;
            ready.push_back({std::move(found->second.done), std::move(d.reply)});
        }
        running_.erase(found);
    }
    // Must come before StartWaiting: Begin may add replies to done_, and assigning afterwards
    // would lose them.
    done_ = std::move(later);
    StartWaiting();
    // A completion may ask again or drop other requests: those take effect next frame.
    for (auto& [done, reply] : ready)
        if (done) done(reply);
}

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
// The scheme's length with its "://", or 0 when it is neither http nor https.
std::size_t SchemeLength(std::string_view url) {
    if (Lower(url.substr(0, 7)) == "http://") return 7;
    if (Lower(url.substr(0, 8)) == "https://") return 8;
    return 0;
}
std::string_view HostPart(std::string_view url, std::size_t schemeLength) {
    std::string_view rest = url.substr(schemeLength);
    return rest.substr(0, rest.find_first_of("/?#"));
}
}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::size_t scheme = SchemeLength(url);
    if (scheme == 0) return false;
    std::string_view host = HostPart(url, scheme);
    if (host.empty() || host.front() == ':' || host.find('@') != std::string_view::npos)
        return false;
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string WebAddressHost(std::string_view url) {
    if (!IsWebAddress(url)) return {};
    return std::string(HostPart(url, SchemeLength(url)));
}

std::string WebAddressOrigin(std::string_view url) {
    if (!IsWebAddress(url)) return {};
    const std::size_t scheme = SchemeLength(url);
    return Lower(url.substr(0, scheme)) + Lower(HostPart(url, scheme));
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 0x7F: 0xC3 becomes "%C3", and
    // a space becomes "%20".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string WithQuery(std::string url, std::string_view key, std::string_view value) {
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += PercentEncode(key);
    url += '=';
    url += PercentEncode(value);
    return url;
}

}  // namespace lf
