#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/ProgressionEvent.h"
#include "platform/analytics/QueuedEvent.h"
#include "platform/http/HttpClient.h"

namespace lf {

class Engine;

namespace detail {
class QueueFile;
}

struct UploadOptions {
    std::string url;                  // where batches are POSTed (http or https)
    std::filesystem::path queueFile;  // empty: the queue lives in memory only
    std::size_t maxQueueBytes = 256 * 1024;
    std::size_t batchEvents = 50;  // a batch holds at most this many events
    float gatherSeconds = 5;       // a batch that is not full waits this long for more
    float firstRetrySeconds = 2;   // after a failure; doubled after each one after it
    float longestRetrySeconds = 300;
    HttpOptions http = QuietHttp();

    static HttpOptions QuietHttp();
};

// Sends progression events to a collector in batches, and keeps them until it has them.
//
// Every event joins the open batch (a random id, at most `batchEvents` events) and the queue:
// memory and, with a queue file, one JSON line on disk. The oldest batch is sent when it is
// full, when it has waited `gatherSeconds`, or at once when it was already sent once (or
// found in the file at start). A batch is POSTed as {"batch":ID,"events":[...]}; the
// collector has it only when it answers 2xx with {"batch":ID}. Anything else (no answer,
// 5xx, a redirect, another body) keeps the batch, which goes again, unchanged and under the
// same id, after a wait that doubles with each failure. So a collector that took a batch
// whose answer was lost sees its id again and can drop the copy.
//
// The queue never grows past `maxQueueBytes`: the oldest events make way, and the log says
// how many. Disk work is done by a worker thread; nothing here waits on disk or network.
// The log names the collector by its host only: the address's path or query may hold a key.
class AnalyticsUploader {
public:
    explicit AnalyticsUploader(UploadOptions options);
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    void Add(const ProgressionEvent& event);
    // Once a frame, from the analytics module's frame end.
    void Step(Engine& engine);

    // Events waiting for the collector (in flight included).
    std::size_t waiting() const { return queue_.size(); }
    bool sending() const { return request_.active(); }
    const std::string& host() const { return host_; }
    // Waits until the queue file holds every change so far (tests, shutdown).
    void Drain();

private:
    void Push(QueuedEvent event);
    void SendOldest(Engine& engine);
    void Answered(Engine& engine, const std::string& batch, std::size_t count,
                  const HttpReply& reply);
    // Drops the oldest events past the cap; true when it dropped any.
    bool KeepWithinCap();
    void Save();
    std::string NewBatchId();

    const UploadOptions options_;
    const std::string host_;
    std::unique_ptr<detail::QueueFile> file_;
    bool loaded_ = false;
    bool saveWhenLoaded_ = false;
    bool announced_ = false;
    std::deque<QueuedEvent> queue_;
    std::size_t queueBytes_ = 0;
    std::string openBatch_;
    std::size_t openCount_ = 0;
    std::optional<float> gatheringSince_;
    float retryAt_ = 0;
    int failures_ = 0;
    std::size_t droppedUnsaid_ = 0;
    HttpRequest request_;
};

}  // namespace lf
