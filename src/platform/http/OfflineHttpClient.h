#pragma once

#include "platform/http/HttpClient.h"

namespace lf {

// No network at all: every request fails in the next frame, as a refused connection would.
class OfflineHttpClient : public HttpClient {
protected:
    void Begin(Id id, const HttpCall& call, const HttpOptions& options) override;
    void Poll() override {}
    void Abort(Id) override {}
};

}  // namespace lf
