#pragma once

#include <string>

namespace lf {

// One progression event waiting for the collector, with the batch it goes in.
struct QueuedEvent {
    std::string batch;  // hex digits
    std::string event;  // the event's JSON object, on one line

    // The queue file's line for it, without the newline: {"batch":"...","event":{...}}
    std::string Line() const;
};

}  // namespace lf
