#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

// The plain debug log: free-form lines, no levels.
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
};

// Writes each line to standard error.
class StderrLog : public Log {
public:
    void Write(std::string_view line) override;
};

// Keeps every line, for tests and for quiet headless runs.
class CapturedLog : public Log {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    bool Contains(std::string_view line) const;
    std::vector<std::string> lines;
};

}  // namespace lf
