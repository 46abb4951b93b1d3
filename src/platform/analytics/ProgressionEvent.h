#pragma once

#include <cstdint>
#include <string>

namespace lf {

// How far a player got with a named progression (a level, a chapter).
enum class ProgressionStatus { start = 1, complete = 2, fail = 3 };

const char* ProgressionStatusName(ProgressionStatus status);

// One progression report, as it is kept and sent.
struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::start;
    std::string progression;      // "Level_7"
    std::int64_t frame = 0;       // the engine's frame count when it was reported
    std::int64_t unixMillis = 0;  // wall-clock time, for the collector

    // One line of JSON without its newline:
    // {"event":"progression","status":"start","progression":"Level_7","frame":12,"time":...}
    std::string ToJsonLine() const;
};

}  // namespace lf
