/*
 * Keeps a log file through a raw descriptor and copies lines to a terminal stream. Write and Warn
 * both end in Append, which rotates the file first if the new entry would not fit. A negative fd_
 * means there is no file, and Append then does nothing. A failed open, rename or write goes to
 * GiveUp, which closes the descriptor; nothing opens it again afterwards, so the failure is
 * reported once.
 */
#include "platform/files/FileLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

namespace lf {

namespace {

// A control character inside a line (a newline in a product's name, a terminal escape)
// would start a line of its own or steer the terminal: it is written as an escape instead.
std::string Printable(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        // As unsigned, the bytes of UTF-8 text (0x80 and up) are not mistaken for negative control
        // values and pass through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if ((u < 0x20 && c != '\t') || u == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// "2026-12-24 23:40:01.123", local time.
std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    // strftime returns the length without the terminator, here 19, so the milliseconds overwrite
    // the terminator and continue the same string.
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}

}  // namespace

FileLog::FileLog(std::filesystem::path file, FileLogOptions options)
    : file_(std::move(file)), options_(options) {
    if (file_.empty()) return;
    // A file that an earlier run left full is moved aside before the first line.
    if (OpenFile() && size_ >= options_.maxBytes) Rotate();
}

FileLog::~FileLog() {
    CloseFile();
}

bool FileLog::OpenFile() {
    std::error_code ignored;
    // An error here can be ignored: if the folder is missing, the open below fails and reports it.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // Never through a link, and never waiting on a pipe that nobody reads.
    const int fd = ::open(
        file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        GiveUp(errno == ELOOP ? "it is a link" : std::strerror(errno));
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that
    // will be written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        GiveUp("it is not a regular file");
        return false;
    }
    fd_ = fd;
    // Lines are appended to what is already there, so the count starts at the existing length.
    size_ = static_cast<std::uintmax_t>(info.st_size);
    return true;
}

void FileLog::CloseFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void FileLog::Write(std::string_view line) {
    if (options_.echo) ToTerminal(line);
    Append(line);
}

void FileLog::Warn(std::string_view line) {
    ToTerminal(line);
    Append(line);
}

void FileLog::Append(std::string_view line) {
    if (fd_ < 0) return;
    const std::string entry = Stamp() + " " + Printable(line) + "\n";
    // With maxBytes 100 and size_ 80, an entry of 20 bytes still fits and one of 21 rotates. An
    // empty file takes an entry of any length, since rotating would gain no room.
    if (size_ > 0 && size_ + entry.size() > options_.maxBytes) {
        Rotate();
        // Rotate may have given up and left no file.
        if (fd_ < 0) return;
    }
    std::string_view rest = entry;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            GiveUp(std::strerror(errno));
            return;
        }
        // write may take only part of the entry; the loop goes on with the rest.
        rest.remove_prefix(static_cast<std::size_t>(n));
        size_ += static_cast<std::uintmax_t>(n);
    }
}

void FileLog::Rotate() {
    CloseFile();
    const std::filesystem::path older = file_.string() + ".1";
    // The rename frees the path and replaces an older ".1", so OpenFile creates a new file and
    // size_ restarts from its length.
    if (::rename(file_.c_str(), older.c_str()) != 0) {
        GiveUp("cannot rename it to " + older.filename().string() + ": " + std::strerror(errno));
        return;
    }
    OpenFile();
}

void FileLog::GiveUp(const std::string& why) {
    CloseFile();
    ToTerminal("Log: cannot write " + file_.string() + " (" + why +
               "); the rest of this run's debug lines are not kept.");
}

void FileLog::ToTerminal(std::string_view line) {
    if (!options_.terminal) return;
    const std::string text = Printable(line);
    std::fprintf(options_.terminal, "%s\n", text.c_str());
    // Flushed at once, so the line is not lost in the buffer if the program dies.
    std::fflush(options_.terminal);
}

}  // namespace lf
