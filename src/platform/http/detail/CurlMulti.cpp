/*
 * Runs HTTP transfers on one libcurl multi handle. Add sets up an easy handle with its limits and
 * stores its Transfer under the request's id; Perform moves the transfers on, while libcurl hands
 * body bytes to Write. When libcurl reports one done, Perform turns it into an HttpReply, releases
 * it and calls back. Remove ends a transfer without a reply. Release is the shared way to let go
 * of a stored transfer's libcurl handles.
 */
#include "platform/http/detail/CurlMulti.h"

#include <mutex>

namespace lf::detail {

namespace {
// libcurl's global setup has to be done before other use of the library, and call_once keeps it to
// one run however many CurlMulti objects are made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

CurlMulti::CurlMulti() {
    GlobalInit();
    multi_ = curl_multi_init();
}

CurlMulti::~CurlMulti() {
    // Easy handles are taken off the multi handle before it is cleaned up, the order libcurl asks
    // for.
    for (auto& [id, transfer] : transfers_) Release(*transfer);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

std::size_t CurlMulti::Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit: with 65536 allowed and
    // 60000 held, a piece of 16384 is refused whole.
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // libcurl stops the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Returns false with the reason in `failed` when nothing was started; the id is then not stored
// and Perform will not report it.
bool CurlMulti::Add(Id id, const HttpCall& call, const HttpOptions& options, HttpReply& failed) {
    auto transfer = std::make_unique<Transfer>();
    transfer->maxBytes = options.maxBodyBytes;
    CURL* easy = curl_easy_init();
    if (!multi_ || !easy) {
        if (easy) curl_easy_cleanup(easy);
        failed.error = "the HTTP library could not start a transfer";
        return false;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, call.url.c_str());
    if (call.method == HttpCall::Method::post) {
        // libcurl does not copy POSTFIELDS, so the body is kept in the Transfer, unchanged until
        // the transfer ends.
        transfer->sent = call.body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->sent.data());
        // The explicit size lets a body with zero bytes in it go out whole; without it libcurl
        // would measure the body with strlen.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->sent.size()));
        // No "Expect: 100-continue": libcurl would wait up to a second for a go-ahead that
        // many small servers never send.
        transfer->headers =
            curl_slist_append(nullptr, ("Content-Type: " + call.contentType).c_str());
        if (transfer->headers) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A POST follows no redirect, so its body never goes anywhere but where it was sent: the
    // redirect's status is then the answer, and a failure.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, call.method == HttpCall::Method::post ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Lets libcurl refuse a reply by its announced size; Write counts the bytes for replies that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxBodyBytes));
    // Keeps libcurl from using signals for its timeouts, which could disturb other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlMulti::Write);
    // The raw pointer stays valid when the unique_ptr moves into transfers_ below, since the
    // Transfer itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // The id itself travels as the pointer value, and Perform casts it back; nothing is pointed
    // to.
    curl_easy_setopt(easy, CURLOPT_PRIVATE,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        failed.error = "the HTTP library refused the transfer";
        return false;
    }
    transfers_.emplace(id, std::move(transfer));
    return true;
}

void CurlMulti::Perform(const std::function<void(Id, HttpReply)>& finished) {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    // Does what can be done now and returns without waiting. The count it fills in is not needed,
    // as finished transfers are read from the message queue.
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* user = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
        const Id id = static_cast<Id>(reinterpret_cast<std::uintptr_t>(user));
        auto found = transfers_.find(id);
        if (found == transfers_.end()) continue;
        Transfer& transfer = *found->second;
        HttpReply reply;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = status;
        // Read before Release, because removing the easy handle makes the message invalid.
        const CURLcode code = message->data.result;
        // Tested first: a stop forced by Write reaches here as a plain write error, which would
        // hide the real reason.
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            reply.error =
                "the reply is larger than " + std::to_string(transfer.maxBytes) + " bytes";
        } else if (code != CURLE_OK) {
            reply.error = curl_easy_strerror(code);
        } else if (status >= 300 || status < 200) {
            reply.error = "HTTP status " + std::to_string(status);
        } else {
            reply.ok = true;
            reply.body = std::move(transfer.body);
        }
        Release(transfer);
        transfers_.erase(found);
        // Called last, with the reply moved out and the entry gone, so the callback may look for
        // this id and find nothing left to stop.
        finished(id, std::move(reply));
    }
}

// An unknown or already finished id is ignored.
void CurlMulti::Remove(Id id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    Release(*found->second);
    transfers_.erase(found);
}

void CurlMulti::Release(Transfer& transfer) {
    // A null `easy` marks a transfer already released, so a second call does nothing.
    if (!transfer.easy) return;
    curl_multi_remove_handle(multi_, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
    // Freed only after the easy handle is gone, because that handle uses the list without copying
    // it.
    if (transfer.headers) curl_slist_free_all(transfer.headers);
    transfer.headers = nullptr;
}

}  // namespace lf::detail
