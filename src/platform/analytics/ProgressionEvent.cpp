#include "platform/analytics/ProgressionEvent.h"

#include <nlohmann/json.hpp>

namespace lf {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::start:
            return "start";
        case ProgressionStatus::complete:
            return "complete";
        case ProgressionStatus::fail:
            return "fail";
    }
    return "unknown";
}

std::string ProgressionEvent::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["event"] = "progression";
    line["status"] = ProgressionStatusName(status);
    line["progression"] = progression;
    line["frame"] = frame;
    line["time"] = unixMillis;
    // Names come from scene names; anything that is not UTF-8 is written as U+FFFD.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace lf
