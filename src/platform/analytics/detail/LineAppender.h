// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_ANALYTICS_DETAIL_LINEAPPENDER_H
#define LANEFIRE_PLATFORM_ANALYTICS_DETAIL_LINEAPPENDER_H

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lf::detail {

// A worker that appends lines to one file, rotating it by size. The owner hands over lines
// with Append and collects failures with TakeError, both from the main thread.
class LineAppender {
public:
    LineAppender(std::filesystem::path file, std::int64_t maxBytes);
    ~LineAppender();

    const std::filesystem::path& file() const { return file_; }
    void Append(std::vector<std::string> lines);
    void Drain();
    std::optional<std::string> TakeError();

private:
    void Run();
    void Write(const std::vector<std::string>& lines);
    void Fail(std::string message);

    const std::filesystem::path file_;
    const std::int64_t maxBytes_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<std::string> queued_;
    std::optional<std::string> error_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace lf::detail

#endif  // LANEFIRE_PLATFORM_ANALYTICS_DETAIL_LINEAPPENDER_H
