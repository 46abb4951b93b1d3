#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace lf {

namespace detail {
class LineAppender;
}

// Appends each report as one JSON line to a file in the data folder. The file never grows
// past `maxBytes`: when the next lines would not fit, it becomes `<name>.1` (replacing the one
// before) and a fresh file starts. Writing happens on a worker thread; a frame only hands
// over the lines it made. Only a regular file is ever written (a link or a device in its
// place is refused, and said in the log).
class JsonLinesAnalytics : public Analytics {
public:
    static constexpr std::int64_t kDefaultMaxBytes = 1 << 20;
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path file,
                                std::int64_t maxBytes = kDefaultMaxBytes);
    ~JsonLinesAnalytics() override;

    const std::filesystem::path& file() const;
    // Waits until every line handed over so far is on disk (for tests and for shutdown).
    void Drain();

protected:
    void Record(ProgressionEvent event) override;
    void EndFrame() override;

private:
    std::vector<std::string> pending_;
    std::unique_ptr<detail::LineAppender> appender_;
};

}  // namespace lf
