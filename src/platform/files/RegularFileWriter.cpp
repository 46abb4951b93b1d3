#include "platform/files/RegularFileWriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace lf {

namespace {

Error Failed(const std::filesystem::path& target, const std::string& why) {
    return Error{"cannot write " + target.string() + ": " + why};
}

// Absent or a regular file: anything else is not the game's to replace.
Status CheckTarget(const std::filesystem::path& target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return Failed(target, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) return Failed(target, "it exists and is not a regular file");
    return {};
}

Status WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Error{std::strerror(errno)};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd) != 0) return Error{std::strerror(errno)};
    return {};
}

}  // namespace

Status WriteRegularFile(const std::filesystem::path& target, std::string_view bytes) {
    if (Status ok = CheckTarget(target); !ok) return ok;
    std::string temp = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Failed(target, std::strerror(errno));
    // mkstemp makes the file private; the result gets the usual permissions of a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    Status written = WriteAll(fd, bytes);
    if (::close(fd) != 0 && written) written = Error{std::strerror(errno)};
    if (!written) written = Failed(target, written.error().message);
    // Checked again just before the rename, as something may have appeared there meanwhile.
    if (written) written = CheckTarget(target);
    if (written && ::rename(temp.c_str(), target.c_str()) != 0)
        written = Failed(target, std::strerror(errno));
    if (!written) ::unlink(temp.c_str());
    return written;
}

}  // namespace lf
