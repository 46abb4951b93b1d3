/*
 * Opens the file, checks its type and size on the open descriptor, then reads until the end,
 * treating the reported size only as a first estimate and maxBytes as the hard limit.
 */
#include "platform/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lf {

namespace {

// Closes the descriptor on every way out of ReadTextFile. Copying is deleted because two owners
// would close the same descriptor twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

Result<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    const std::string name = "'" + file.string() + "'";
    // Non-blocking, so opening a FIFO with no writer returns at once instead of waiting.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return Error{"can't open " + name + ": " + std::strerror(errno)};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return Error{"can't read " + name + ": " + std::strerror(errno)};
    if (!S_ISREG(info.st_mode)) return Error{name + " is not a regular file"};
    const std::string tooLarge =
        name + " is larger than the " + std::to_string(maxBytes) + " bytes allowed";
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return Error{tooLarge};

    // Read one byte past the cap, in case the file grew since it was measured.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        // The buffer starts one byte longer than the reported size, so an unchanged file never
        // fills it. A full buffer already longer than maxBytes proves the file is over the limit.
        if (filled == text.size()) {
            if (text.size() > maxBytes) return Error{tooLarge};
            // With maxBytes 100 and a file first measured at 60 bytes, the buffer goes from 61 to
            // 101, not 122.
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), text.data() + filled, text.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Error{"can't read " + name + ": " + std::strerror(errno)};
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    // Drops the unused tail of the buffer.
    text.resize(filled);
    return text;
}

}  // namespace lf
