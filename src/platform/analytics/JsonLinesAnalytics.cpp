/*
 * Buffers each report as a line of JSON in pending_ and moves the buffer to a LineAppender at the
 * end of a frame, on Drain and on destruction. Failures come back through EndFrame, which takes
 * the stored error and logs it.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include "platform/analytics/detail/LineAppender.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <utility>

namespace lf {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::int64_t maxBytes)
    : appender_(std::make_unique<detail::LineAppender>(std::move(file), maxBytes)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    // appender_ is destroyed after this body runs, and its destructor joins the worker once these
    // last lines have been handled.
    if (!pending_.empty()) appender_->Append(std::move(pending_));
}

const std::filesystem::path& JsonLinesAnalytics::file() const {
    return appender_->file();
}

void JsonLinesAnalytics::Drain() {
    if (!pending_.empty()) appender_->Append(std::exchange(pending_, {}));
    appender_->Drain();
}

void JsonLinesAnalytics::Record(ProgressionEvent event) {
    pending_.push_back(event.ToJsonLine());
}

void JsonLinesAnalytics::EndFrame() {
    if (!pending_.empty()) appender_->Append(std::exchange(pending_, {}));
    if (auto error = appender_->TakeError()) engine().log().Write("analytics: " + *error);
}

}  // namespace lf
