/*
 * Queues progression events in memory and, if configured, in a file, and posts them to a collector
 * batch by batch, oldest first. Add puts an event in the open batch and the queue; Step, called
 * each frame, merges in the file's events once they are read and decides when SendOldest may run.
 * Answered removes the batch only when the collector names it, and otherwise sets the time of the
 * next try. Each change to queue_ must keep queueBytes_ in step, since the size cap relies on it.
 */
#include "platform/analytics/AnalyticsUploader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/analytics/detail/QueueFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lf {

namespace {

UploadOptions Checked(UploadOptions options) {
    options.batchEvents = std::max<std::size_t>(options.batchEvents, 1);
    // A batch is never larger than the queue it comes from.
    options.http.maxSendBytes = std::max(options.http.maxSendBytes, options.maxQueueBytes + 256);
    return options;
}

// The collector has a batch only when it names it in its answer.
bool Acknowledges(const HttpReply& reply, const std::string& batch) {
    if (!reply.ok) return false;
    // With exceptions off, a body that is not JSON gives a discarded value, which the object test
    // below turns away.
    nlohmann::json answer = nlohmann::json::parse(reply.body, nullptr, false);
    if (!answer.is_object()) return false;
    auto named = answer.find("batch");
    return named != answer.end() && named->is_string() && named->get<std::string>() == batch;
}

// Prints without trailing zeros: 2 gives "2" and 0.5 gives "0.5".
std::string SecondsText(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(s));
    return text;
}

}  // namespace

HttpOptions UploadOptions::QuietHttp() {
    HttpOptions http;
    http.connectTimeoutMs = 4000;
    http.totalTimeoutMs = 10000;
    http.maxBodyBytes = 4096;  // the answer is a short acknowledgement
    http.maxRedirects = 0;
    return http;
}

// host_ is computed from options_, so options_ must stay declared first. Without a queue file
// there is nothing to read, and the queue counts as loaded from the start.
AnalyticsUploader::AnalyticsUploader(UploadOptions options)
    : options_(Checked(std::move(options))), host_(WebAddressHost(options_.url)) {
    if (options_.queueFile.empty())
        loaded_ = true;
    else
        file_ = std::make_unique<detail::QueueFile>(options_.queueFile, options_.maxQueueBytes);
}

// Defined here because the header only declares QueueFile, and unique_ptr needs the full type to
// delete it.
AnalyticsUploader::~AnalyticsUploader() = default;

void AnalyticsUploader::Drain() {
    if (file_) file_->Drain();
}

// Four 32-bit random values give 32 hexadecimal digits, lowest digit first: 0x1234abcd adds
// "dcba4321".
std::string AnalyticsUploader::NewBatchId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t bits = device();
        for (int j = 0; j < 8; ++j, bits >>= 4) id.push_back(kHex[bits & 15]);
    }
    return id;
}

void AnalyticsUploader::Add(const ProgressionEvent& event) {
    // The open batch is empty at the start and after it has been sent. With batchEvents 50, the
    // 51st event begins a new one.
    if (openBatch_.empty() || openCount_ >= options_.batchEvents) {
        openBatch_ = NewBatchId();
        openCount_ = 0;
    }
    ++openCount_;
    QueuedEvent queued{openBatch_, event.ToJsonLine()};
    const std::string line = queued.Line() + '\n';
    // A line that exceeds the cap alone would push out every older event and then itself, so it is
    // dropped up front.
    if (line.size() > options_.maxQueueBytes) {
        ++droppedUnsaid_;
        return;
    }
    Push(std::move(queued));
    const bool dropped = KeepWithinCap();
    if (dropped && loaded_) {
        // Save writes the whole queue, this event included, so no append is needed here.
        Save();
    } else if (file_) {
        // Until the file is read, a replacement would lose what it holds.
        if (dropped) saveWhenLoaded_ = true;
        file_->Append(line);
    }
}

void AnalyticsUploader::Push(QueuedEvent event) {
    // The extra byte is the newline, so queueBytes_ equals the size of the file that Save writes.
    queueBytes_ += event.Line().size() + 1;
    queue_.push_back(std::move(event));
}

bool AnalyticsUploader::KeepWithinCap() {
    bool dropped = false;
    // With a cap of 100, three lines of 40 bytes make 120, so one goes and 80 remain. This can
    // take events from a batch that is being sent.
    while (queueBytes_ > options_.maxQueueBytes && !queue_.empty()) {
        queueBytes_ -= queue_.front().Line().size() + 1;
        queue_.pop_front();
        ++droppedUnsaid_;
        dropped = true;
    }
    return dropped;
}

void AnalyticsUploader::Save() {
    if (!file_) return;
    std::string content;
    content.reserve(queueBytes_);
    for (const QueuedEvent& event : queue_) {
        content += event.Line();
        content += '\n';
    }
    file_->Replace(std::move(content));
}

void AnalyticsUploader::Step(Engine& engine) {
    Log& log = engine.log();
    if (!announced_) {
        announced_ = true;
        // An address that is no web address is not repeated either: it may still hold a key.
        log.Write(host_.empty() ? "analytics: the collector's address is not an http or https "
                                  "address; events stay queued"
                                : "analytics: sending events to " + host_);
    }
    if (file_)
        for (const std::string& note : file_->TakeNotes()) log.Write("analytics: " + note);
    // Nothing is sent until the file has been read, or newer events would overtake the ones it
    // holds.
    if (!loaded_) {
        auto found = file_->TakeLoaded();
        if (!found) return;
        loaded_ = true;
        // The file's events are older than any of this run's: they go first.
        std::deque<QueuedEvent> mine = std::exchange(queue_, {});
        // Push counts every event again, so the total starts from zero.
        queueBytes_ = 0;
        for (QueuedEvent& event : *found) Push(std::move(event));
        for (QueuedEvent& event : mine) Push(std::move(event));
        // Events dropped before the read left memory only, so the file is rewritten to match.
        if (KeepWithinCap() || saveWhenLoaded_) Save();
    }
    if (droppedUnsaid_ > 0) {
        log.Write("analytics: the upload queue is full; dropped the " +
                  std::to_string(droppedUnsaid_) + " oldest event(s)");
        droppedUnsaid_ = 0;
    }
    if (queue_.empty()) gatheringSince_.reset();
    // One request at a time: the front batch must be settled before the next can go.
    if (request_.active() || queue_.empty() || host_.empty()) return;
    const float now = engine.time().realSinceStart();
    if (now < retryAt_) return;
    // Only an open batch with room waits. With gatherSeconds 5, one first seen here at second 12
    // goes from second 17 on; batches from the file or already sent skip the wait.
    if (queue_.front().batch == openBatch_ && openCount_ < options_.batchEvents) {
        if (!gatheringSince_) gatheringSince_ = now;
        if (now - *gatheringSince_ < options_.gatherSeconds) return;
    }
    SendOldest(engine);
}

void AnalyticsUploader::SendOldest(Engine& engine) {
    const std::string batch = queue_.front().batch;
    if (batch == openBatch_) {
        openBatch_.clear();  // later events start a batch of their own
        openCount_ = 0;
    }
    gatheringSince_.reset();
    std::string body = "{\"batch\":\"" + batch + "\",\"events\":[";
    std::size_t count = 0;
    for (const QueuedEvent& event : queue_) {
        // Events of one batch stand next to each other in the queue, so the first different id
        // ends it.
        if (event.batch != batch) break;
        if (count++ > 0) body += ',';
        body += event.event;
    }
    body += "]}";
    // The callback copies batch and count, which are locals here, but holds the engine by
    // reference, so the engine must outlive the request.
    request_ = engine.Get<HttpClient>().Post(
        options_.url, std::move(body), "application/json",
        [this, &engine, batch, count](const HttpReply& reply) {
            Answered(engine, batch, count, reply);
        },
        options_.http);
}

void AnalyticsUploader::Answered(Engine& engine, const std::string& batch, std::size_t count,
                                 const HttpReply& reply) {
    if (Acknowledges(reply, batch)) {
        failures_ = 0;
        retryAt_ = 0;
        bool removed = false;
        // Removal goes by id, not by count, since the cap may have dropped part of the batch
        // meanwhile: if 3 of 50 are gone, 47 are removed and no later event is touched.
        while (!queue_.empty() && queue_.front().batch == batch) {
            queueBytes_ -= queue_.front().Line().size() + 1;
            queue_.pop_front();
            removed = true;
        }
        if (removed) Save();
        return;
    }
    // The limit of 30 keeps the power of two below within 2^29, however long the collector stays
    // away.
    failures_ = std::min(failures_ + 1, 30);
    // With the default options the waits are 2, 4, 8 and so on to 256 seconds, then 300 from the
    // ninth failure in a row.
    const float wait =
        std::min(options_.longestRetrySeconds,
                 options_.firstRetrySeconds * std::pow(2.0f, static_cast<float>(failures_ - 1)));
    retryAt_ = engine.time().realSinceStart() + wait;
    std::string why = reply.ok ? "the answer does not name the batch" : reply.error;
    if (why.empty()) why = "no answer";
    engine.log().Write("analytics: sending " + std::to_string(count) + " event(s) to " + host_ +
                       " failed (" + why + "); trying again in " + SecondsText(wait) + " s");
}

}  // namespace lf
