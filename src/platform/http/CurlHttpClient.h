#pragma once

#include <memory>
#include <unordered_map>

#include "platform/http/HttpClient.h"

namespace lf {

namespace detail {
class CurlMulti;
}

// Real transfers through libcurl's multi interface: each frame moves every transfer on
// as far as it can without waiting, so the frame loop never stalls on the network.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

protected:
    void Begin(Id id, const HttpCall& call, const HttpOptions& options) override;
    void Poll() override;
    void Abort(Id id) override;

private:
    std::unique_ptr<detail::CurlMulti> multi_;
};

}  // namespace lf
