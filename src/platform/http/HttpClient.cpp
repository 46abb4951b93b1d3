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

std::int64_t HttpClient::Frame() const {
    return attached_ ? engine().time().frameCount() : 0;
}

HttpRequest HttpClient::Get(std::string url, Completion done, HttpOptions options) {
    HttpRequest handle;
    handle.token_ = std::make_shared<HttpRequest::Token>();
    Pending pending{std::move(url), options, std::move(done), handle.token_, Frame()};
    if (!IsWebAddress(pending.url)) {
        HttpReply reply;
        reply.error = "not an http or https address: " + pending.url;
        refused_.push_back({std::move(pending), std::move(reply)});
    } else if (waiting_.size() >= kMaxWaiting) {
        HttpReply reply;
        reply.error = "too many requests waiting";
        refused_.push_back({std::move(pending), std::move(reply)});
    } else {
        waiting_.push_back({nextId_++, std::move(pending)});
    }
    return handle;
}

void HttpClient::Finished(Id id, HttpReply reply) {
    done_.push_back({id, std::move(reply)});
}

void HttpClient::DropCancelled() {
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->second.token.expired()) {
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
        Begin(id, it->second.url, it->second.options);
    }
}

void HttpClient::OnFrameBegin() {
    const std::int64_t frame = Frame();
    DropCancelled();
    StartWaiting();
    Poll();

    // Completions run last, and only for requests asked in an earlier frame; one asked this
    // frame (possible from another module's hook) waits for the next.
    std::vector<std::pair<Completion, HttpReply>> ready;
    for (auto it = refused_.begin(); it != refused_.end();) {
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
    done_ = std::move(later);
    StartWaiting();
    // A completion may ask again or drop other requests: those take effect next frame.
    for (auto& [done, reply] : ready)
        if (done) done(reply);
}

bool IsWebAddress(std::string_view url) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    std::string_view rest;
    if (lower(url.substr(0, 7)) == "http://")
        rest = url.substr(7);
    else if (lower(url.substr(0, 8)) == "https://")
        rest = url.substr(8);
    else
        return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == ':' || host.find('@') != std::string_view::npos)
        return false;
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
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
