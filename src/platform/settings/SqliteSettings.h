#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/settings/MemorySettings.h"
#include "platform/settings/Settings.h"

namespace lf {

class SettingsDatabase;

// Settings saved in `settings.db` inside the data directory. Everything is read into memory
// when the store opens, so reads never touch the disk; each write reaches the file before it
// returns, so a process killed right afterwards keeps it.
class SqliteSettings : public Settings {
public:
    // Never throws. A file that is not a readable settings database is moved aside to
    // settings.db.corrupt-YYYYMMDD-HHMMSS and a fresh one started. If there is no usable
    // database at all the result is a MemorySettings, so the game still runs. Every such
    // event is written to `log`, which must stay alive while the store is written to.
    // `applicationId` is the game's mark on its file (SQLite's application_id).
    static std::unique_ptr<Settings> Open(const std::filesystem::path& dataDir, Log& log,
                                          std::int32_t applicationId);

    ~SqliteSettings() override;

    std::optional<Value> Find(std::string_view key) const override;
    // A write that fails to reach the disk is logged (the first time only) and still kept
    // in memory for the rest of the run.
    void Set(std::string_view key, Value value) override;
    void DeleteAll() override;
    std::vector<Entry> All() const override;

private:
    SqliteSettings(std::filesystem::path file, std::unique_ptr<SettingsDatabase> database,
                   Log& log);
    static std::unique_ptr<Settings> OpenOrFallBack(const std::filesystem::path& dataDir, Log& log,
                                                    std::int32_t applicationId);
    void ReportWriteFailure(std::string_view change, const std::string& reason);

    std::filesystem::path file_;
    std::unique_ptr<SettingsDatabase> database_;
    MemorySettings values_;
    Log& log_;
    bool writeFailureReported_ = false;
};

}  // namespace lf
