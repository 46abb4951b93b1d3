// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_HTTP_DETAIL_CURLMULTI_H
#define LANEFIRE_PLATFORM_HTTP_DETAIL_CURLMULTI_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <curl/curl.h>

#include "platform/http/HttpClient.h"

namespace lf::detail {

// One libcurl multi handle and its easy handles, keyed by the client's request ids.
class CurlMulti {
public:
    using Id = std::uint64_t;
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Starts a transfer; a setup failure is returned as a finished reply at once.
    bool Add(Id id, const HttpCall& call, const HttpOptions& options, HttpReply& failed);
    // Moves transfers on without waiting; `finished` gets each one that ended.
    void Perform(const std::function<void(Id, HttpReply)>& finished);
    void Remove(Id id);

private:
    struct Transfer {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string sent;  // a POST's body: libcurl reads it from here while it sends
        std::string body;
        std::size_t maxBytes = 0;
        bool tooLarge = false;
    };
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user);
    void Release(Transfer& transfer);

    CURLM* multi_ = nullptr;
    std::unordered_map<Id, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace lf::detail

#endif  // LANEFIRE_PLATFORM_HTTP_DETAIL_CURLMULTI_H
