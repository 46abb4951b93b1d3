/*
 * Connects the HttpClient transport hooks to a CurlMulti: Poll passes on its finished transfers,
 * and a transfer that cannot be added is reported through Finished straight from Begin.
 */
#include "platform/http/CurlHttpClient.h"

#include "platform/http/detail/CurlMulti.h"

namespace lf {

CurlHttpClient::CurlHttpClient() : multi_(std::make_unique<detail::CurlMulti>()) {}
// Defined here because unique_ptr needs the complete CurlMulti to delete it.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Begin(Id id, const HttpCall& call, const HttpOptions& options) {
    HttpReply failed;
    if (!multi_->Add(id, call, options, failed)) Finished(id, std::move(failed));
}

void CurlHttpClient::Poll() {
    multi_->Perform([this](Id id, HttpReply reply) { Finished(id, std::move(reply)); });
}

void CurlHttpClient::Abort(Id id) {
    multi_->Remove(id);
}

}  // namespace lf
