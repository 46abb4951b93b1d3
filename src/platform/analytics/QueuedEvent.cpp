/*
 * Joins the two strings without escaping, so batch must need none and event must already be JSON.
 */
#include "platform/analytics/QueuedEvent.h"

namespace lf {

std::string QueuedEvent::Line() const {
    return "{\"batch\":\"" + batch + "\",\"event\":" + event + "}";
}

}  // namespace lf
