/*
 * Reads a file of queued events once, then applies writes to it in order, all on one worker
 * thread. Run calls Load first, which parses the file, rewrites it if needed and publishes the
 * events in loaded_ for TakeLoaded. Append and Replace then feed writes_, which Run takes in
 * batches and passes to Perform with the lock released. Problems are collected in notes_ for the
 * owner to take, and a write that failed is not tried again. mutex_ guards the state both threads
 * share.
 */
#include "platform/analytics/detail/QueueFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files/RegularFileWriter.h"
#include "platform/files/TextFile.h"

namespace lf::detail {

namespace {

// A batch id goes into the body as it stands, so it must be what the game makes: hex digits.
bool IsBatchId(const std::string& id) {
    return !id.empty() && id.size() <= 64 &&
           id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<QueuedEvent> ParseLine(const std::string& line) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the next check.
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    // Exactly two members, with both names found below, means there is no room for an extra key.
    if (!parsed.is_object() || parsed.size() != 2) return std::nullopt;
    auto batch = parsed.find("batch");
    auto event = parsed.find("event");
    if (batch == parsed.end() || event == parsed.end() || !batch->is_string() ||
        !event->is_object() || !IsBatchId(batch->get<std::string>()))
        return std::nullopt;
    // This JSON type keeps its keys sorted, so an event stored as {"b":1,"a":2} comes back as
    // {"a":2,"b":1}. Load compares the rebuilt text with the file and rewrites the file when they
    // differ.
    return QueuedEvent{batch->get<std::string>(),
                       event->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

// worker_ is declared last, so the other members are ready when Run starts.
QueueFile::QueueFile(std::filesystem::path file, std::size_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes), worker_([this] { Run(); }) {}

QueueFile::~QueueFile() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::optional<std::vector<QueuedEvent>> QueueFile::TakeLoaded() {
    std::lock_guard lock(mutex_);
    // loaded_ has no value until Load has finished, so the owner can keep asking; loadTaken_ makes
    // later calls return nothing.
    if (loadTaken_ || !loaded_) return std::nullopt;
    loadTaken_ = true;
    return std::exchange(loaded_, std::vector<QueuedEvent>{});
}

void QueueFile::Append(std::string lines) {
    {
        std::lock_guard lock(mutex_);
        writes_.push_back({false, std::move(lines)});
    }
    wake_.notify_one();
}

void QueueFile::Replace(std::string content) {
    {
        std::lock_guard lock(mutex_);
        // Drops the writes still waiting. A batch Run has already taken is still carried out, and
        // the replacement follows it.
        writes_.clear();
        writes_.push_back({true, std::move(content)});
    }
    wake_.notify_one();
}

void QueueFile::Drain() {
    std::unique_lock lock(mutex_);
    // busy_ starts out true, so Drain also waits for the initial read.
    idle_.wait(lock, [this] { return writes_.empty() && !busy_; });
}

std::vector<std::string> QueueFile::TakeNotes() {
    std::lock_guard lock(mutex_);
    return std::exchange(notes_, {});
}

void QueueFile::Note(std::string note) {
    // Takes mutex_ itself, so callers must not hold it: Load notes before locking and Run unlocks
    // before Perform.
    std::lock_guard lock(mutex_);
    // Bounded: a disk that keeps failing says so, not once per frame forever.
    if (notes_.size() < 8) notes_.push_back(std::move(note));
}

void QueueFile::Run() {
    // Runs before the lock is taken. Writes handed over meanwhile wait in writes_ and so are
    // applied after the file is mended.
    Load();
    std::unique_lock lock(mutex_);
    busy_ = false;
    // Wakes a Drain that waited for the load; it checks writes_ again and keeps waiting if
    // something was queued in the meantime.
    idle_.notify_all();
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !writes_.empty(); });
        if (writes_.empty()) return;  // stopping, and everything is written
        std::vector<Write> batch = std::exchange(writes_, {});
        busy_ = true;
        lock.unlock();
        for (const Write& write : batch) Perform(write);
        lock.lock();
        busy_ = false;
        if (writes_.empty()) idle_.notify_all();
    }
}

void QueueFile::Load() {
    std::vector<QueuedEvent> events;
    struct stat info {};
    std::string text;
    // lstat looks at a link itself, not at its target. A missing file is an ordinary empty queue
    // and leaves no note.
    if (::lstat(file_.c_str(), &info) != 0) {
        if (errno != ENOENT) Note("cannot read " + file_.string() + ": " + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        Note(file_.string() + " is not a regular file; nothing is queued there");
    } else if (auto read = ReadTextFile(file_, 4 * maxBytes_)) {
        text = std::move(*read);
    } else {
        Note(read.error().message + "; the queue starts afresh");
    }

    std::string kept;
    std::size_t dropped = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (auto event = ParseLine(line)) {
            kept += event->Line();
            kept += '\n';
            events.push_back(std::move(*event));
        } else {
            ++dropped;
        }
    }
    // After the loop, start is just past the last newline. For "ab\ncd" it is 3 of 5 bytes, so
    // "cd" is an unfinished line; for "ab\n" it is 3 of 3 and nothing was cut off.
    const bool cutOff = start < text.size();
    if (cutOff) Note("the queue's last line was cut off (a crash while writing?); dropped it");
    if (dropped > 0)
        Note("dropped " + std::to_string(dropped) + " line(s) of the queue that are not events");
    // Mended at once, so the next line appended does not run on from a broken one.
    if (cutOff || dropped > 0 || kept != text) Perform({true, std::move(kept)});

    // Locked this late because Note and Perform above may need the mutex.
    std::lock_guard lock(mutex_);
    loaded_ = std::move(events);
}

void QueueFile::Perform(const Write& write) {
    if (write.replace) {
        if (Status written = WriteRegularFile(file_, write.text); !written)
            Note(written.error().message);
        return;
    }
    // Appending never goes through a link or into anything but a regular file.
    const int fd =
        ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Chosen before close can change errno. EINVAL stands in when the open worked but the file
        // was unsuitable.
        const int error = fd < 0 ? errno : EINVAL;
        if (fd >= 0) ::close(fd);
        Note("cannot write " + file_.string() + ": " + std::strerror(error));
        return;
    }
    const bool written = WriteAll(fd, write.text);
    const int error = errno;
    ::close(fd);
    if (!written) Note("cannot write " + file_.string() + ": " + std::strerror(error));
}

}  // namespace lf::detail
