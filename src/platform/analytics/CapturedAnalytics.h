#pragma once

#include <vector>

#include "platform/analytics/Analytics.h"

namespace lf {

// Keeps every report: for tests, and for headless runs that must leave no trace.
class CapturedAnalytics : public Analytics {
public:
    const std::vector<ProgressionEvent>& events() const { return events_; }

protected:
    void Record(ProgressionEvent event) override { events_.push_back(std::move(event)); }

private:
    std::vector<ProgressionEvent> events_;
};

}  // namespace lf
