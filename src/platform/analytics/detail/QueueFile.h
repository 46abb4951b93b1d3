// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_ANALYTICS_DETAIL_QUEUEFILE_H
#define LANEFIRE_PLATFORM_ANALYTICS_DETAIL_QUEUEFILE_H

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/QueuedEvent.h"

namespace lf::detail {

// The upload queue's file, written by a worker of its own. At start the worker reads the
// file's whole lines (a last line cut off by a crash is dropped, and so is any line that is
// not a queued event); after that it only writes what the owner hands over: lines to append,
// or the whole content that replaces the file. Only a regular file is read or written.
class QueueFile {
public:
    QueueFile(std::filesystem::path file, std::size_t maxBytes);
    ~QueueFile();
    QueueFile(const QueueFile&) = delete;
    QueueFile& operator=(const QueueFile&) = delete;

    // What the file held at start, once the worker has read it (only once).
    std::optional<std::vector<QueuedEvent>> TakeLoaded();
    void Append(std::string lines);
    // A replacement supersedes every write still waiting.
    void Replace(std::string content);
    // Waits until everything handed over so far is written.
    void Drain();
    // What went wrong (or was mended) since the last call, for the log.
    std::vector<std::string> TakeNotes();

private:
    struct Write {
        bool replace = false;
        std::string text;
    };
    void Run();
    void Load();
    void Perform(const Write& write);
    void Note(std::string note);

    const std::filesystem::path file_;
    const std::size_t maxBytes_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::vector<QueuedEvent>> loaded_;
    bool loadTaken_ = false;
    std::vector<Write> writes_;
    std::vector<std::string> notes_;
    bool busy_ = true;  // until the file is read
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace lf::detail

#endif  // LANEFIRE_PLATFORM_ANALYTICS_DETAIL_QUEUEFILE_H
