/*
 * Fails each transfer as soon as it begins, by calling Finished from inside Begin, so nothing is
 * left to poll or abort.
 */
#include "platform/http/OfflineHttpClient.h"

namespace lf {

void OfflineHttpClient::Begin(Id id, const HttpCall&, const HttpOptions&) {
    HttpReply reply;
    reply.error = "offline: this run has no network";
    Finished(id, std::move(reply));
}

}  // namespace lf
