#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

// The plain debug log: free-form lines, no levels. Besides the debug lines there are the
// few a player must see (saves that cannot be written, no sound device, no fonts): those are
// warnings, which always reach the terminal wherever the debug lines go.
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
    virtual void Warn(std::string_view line) { Write(line); }
};

// Writes each line to standard error.
class StderrLog : public Log {
public:
    void Write(std::string_view line) override;
};

// Keeps every line, for tests and for quiet headless runs; warnings are also kept apart.
class CapturedLog : public Log {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    void Warn(std::string_view line) override {
        lines.emplace_back(line);
        warnings.emplace_back(line);
    }
    bool Contains(std::string_view line) const;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

}  // namespace lf
