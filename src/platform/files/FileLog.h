#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace lf {

struct FileLogOptions {
    // A log file that would grow past this many bytes is renamed to "<name>.1" (replacing the
    // older one) and begun again, so the log never takes more than twice this on disk.
    std::uintmax_t maxBytes = 1024 * 1024;
    // Debug lines also go to the terminal (warnings always do).
    bool echo = false;
    // The terminal: standard error, or what a test reads back.
    std::FILE* terminal = stderr;
};

// The debug log of a run: each line is appended to a log file with the time it was written,
// and to the terminal only when asked (`echo`). Warnings go to the terminal and the file.
// Without a file (an empty path) the debug lines are kept nowhere unless echoed. Only a
// regular file is ever written: a folder, a link, a device or a pipe at the path is refused,
// said once on the terminal, and the run carries on without a file, as it does when the disk
// fills up.
class FileLog : public Log {
public:
    FileLog(std::filesystem::path file, FileLogOptions options);
    ~FileLog() override;
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    void Write(std::string_view line) override;
    void Warn(std::string_view line) override;

    // Lines are being kept in the file.
    bool writing() const { return fd_ >= 0; }
    const std::filesystem::path& file() const { return file_; }

private:
    bool OpenFile();
    void CloseFile();
    void Append(std::string_view line);
    void Rotate();
    void GiveUp(const std::string& why);
    void ToTerminal(std::string_view line);

    std::filesystem::path file_;
    FileLogOptions options_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

}  // namespace lf
