/*
 * Stamps each progression report with frame and wall-clock time, then gives it to the backend and,
 * if one is set, the uploader.
 */
#include "platform/analytics/Analytics.h"

#include <chrono>

#include "platform/analytics/CapturedAnalytics.h"
#include "platform/core/Engine.h"

namespace lf {

std::unique_ptr<Analytics> Analytics::CreateDefault() {
    return std::make_unique<CapturedAnalytics>();
}

void Analytics::ReportProgression(ProgressionStatus status, std::string_view progression) {
    ProgressionEvent event;
    event.status = status;
    event.progression = std::string(progression);
    event.frame = engine().time().frameCount();
    event.unixMillis = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The uploader reads the event first, because Record takes it over by move.
    if (uploader_) uploader_->Add(event);
    Record(std::move(event));
}

void Analytics::OnFrameEnd() {
    EndFrame();
    if (uploader_) uploader_->Step(engine());
}

}  // namespace lf
