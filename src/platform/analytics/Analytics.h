#pragma once

#include <memory>
#include <string_view>

#include "platform/analytics/AnalyticsUploader.h"
#include "platform/analytics/ProgressionEvent.h"
#include "platform/core/Module.h"

namespace lf {

// The progression-analytics service: the game names a progression and its status; where the
// report goes (a file in the data folder, memory, a collector) is the backend's business.
// Reporting never waits on a disk or a network.
//
// Reports may also go to a collector (SendTo): every backend keeps its own record, and the
// uploader sends a copy of each report in batches.
//
// A module: at frame end (order kOrder) a backend hands what it has to its worker and says
// in the log what went wrong since the last frame; then the uploader moves on.
class Analytics : public Module {
public:
    static constexpr int kOrder = 160;
    // The quiet default keeps reports in memory and writes nothing anywhere.
    static std::unique_ptr<Analytics> CreateDefault();
    int order() const override { return kOrder; }
    void OnFrameEnd() override;

    void ReportProgression(ProgressionStatus status, std::string_view progression);

    // From now on every report is also sent to a collector.
    void SendTo(std::unique_ptr<AnalyticsUploader> uploader) { uploader_ = std::move(uploader); }
    AnalyticsUploader* uploader() const { return uploader_.get(); }

protected:
    virtual void Record(ProgressionEvent event) = 0;
    virtual void EndFrame() {}

private:
    std::unique_ptr<AnalyticsUploader> uploader_;
};

}  // namespace lf
