/*
 * Moves lines from the owner's thread to a file through a queue. Append fills queued_ under mutex_
 * and wakes the worker; Run takes the whole queue at once and calls Write with the lock released,
 * so a slow disk does not hold up Append. Drain waits on idle_ for the queue to be empty and the
 * worker at rest. Errors travel back through error_, which Fail sets and TakeError empties.
 */
#include "platform/analytics/detail/LineAppender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace lf::detail {

namespace {

// Opens for appending, refusing anything but a regular file: a link planted in the data
// folder must not make the game write somewhere else.
int OpenForAppend(const std::filesystem::path& file) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The mode
    // 0600 applies just when the file is created.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // The caller builds its message from errno, which a successful fstat on a non-regular file
        // does not set and close may change.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again. A short write is handled below by moving on by n.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// worker_ is the last member declared, so the mutex, conditions and queue exist before Run starts
// using them.
LineAppender::LineAppender(std::filesystem::path file, std::int64_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes), worker_([this] { Run(); }) {}

LineAppender::~LineAppender() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void LineAppender::Append(std::vector<std::string> lines) {
    {
        std::lock_guard lock(mutex_);
        for (std::string& line : lines) queued_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void LineAppender::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queued_.empty() && !busy_; });
}

std::optional<std::string> LineAppender::TakeError() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, std::nullopt);
}

void LineAppender::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // An empty queue gets past the wait when stopping_ is set; lines still queued at
        // destruction go through Write first.
        if (queued_.empty()) return;  // stopping, and everything is written
        std::vector<std::string> batch = std::move(queued_);
        queued_.clear();
        // While Write runs, queued_ can be empty although the batch is not yet on disk; busy_
        // keeps Drain waiting through that gap.
        busy_ = true;
        lock.unlock();
        Write(batch);
        lock.lock();
        busy_ = false;
        if (queued_.empty()) idle_.notify_all();
    }
}

void LineAppender::Write(const std::vector<std::string>& lines) {
    std::error_code ec;
    std::int64_t current = 0;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file_, ec)))
        current = static_cast<std::int64_t>(std::filesystem::file_size(file_, ec));
    if (ec) current = 0;

    // Lines are grouped into runs that fit the file they go to; each run is one write.
    std::string run;
    auto flush = [&]() -> bool {
        if (run.empty()) return true;
        const int fd = OpenForAppend(file_);
        if (fd < 0) {
            Fail("cannot write " + file_.string() + ": " + std::strerror(errno));
            return false;
        }
        const bool written = WriteAll(fd, run);
        // Saved before close, which may overwrite errno.
        const int writeErrno = errno;
        ::close(fd);
        if (!written) {
            Fail("cannot write " + file_.string() + ": " + std::strerror(writeErrno));
            return false;
        }
        run.clear();
        return true;
    };
    for (const std::string& line : lines) {
        const auto size = static_cast<std::int64_t>(line.size()) + 1;
        // The size counts the newline. With maxBytes_ 100 and current 90, a line of 9 characters
        // makes exactly 100 and stays; one of 10 makes 101 and starts a fresh file. An empty file
        // is not rotated.
        if (current > 0 && current + size > maxBytes_) {
            // Lines already counted towards the old file must reach it before it is renamed, or
            // they would land in the fresh one.
            if (!flush()) return;
            std::filesystem::path old = file_;
            old += ".1";
            std::filesystem::rename(file_, old, ec);
            if (ec)
                return Fail("cannot make way for a fresh " + file_.string() + ": " + ec.message());
            current = 0;
        }
        run += line;
        run += '\n';
        current += size;
    }
    flush();
}

void LineAppender::Fail(std::string message) {
    std::lock_guard lock(mutex_);
    // The first error is kept until TakeError collects it; later ones are dropped meanwhile.
    if (!error_) error_ = std::move(message);
}

}  // namespace lf::detail
