// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_SETTINGS_DETAIL_SETTINGSDATABASE_H
#define LANEFIRE_PLATFORM_SETTINGS_DETAIL_SETTINGSDATABASE_H

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"
#include "platform/settings/detail/SqliteHandle.h"
#include "platform/settings/detail/WalCheckpointer.h"

namespace lf {

// The settings table inside one SQLite file: checks the file on open, reads every entry once,
// then writes one entry per autocommitted statement (WAL, synchronous=NORMAL). The log is
// folded back into the file on a thread of its own, so no write waits for the disk.
class SettingsDatabase {
public:
    enum class Failure {
        None,
        Unreadable,   // the file is not a settings database: garbage, damaged or foreign
        Unavailable,  // the file could not be opened or used at all
    };

    struct Opened {
        std::unique_ptr<SettingsDatabase> database;  // null unless failure is None
        Failure failure = Failure::None;
        std::string reason;
        std::vector<Settings::Entry> entries;
    };

    // Notes that do not stop the open (skipped rows, a read-only file) go to `log`.
    // `applicationId` marks the file as this game's: a database with another id is taken
    // for a damaged file, never read as settings.
    static Opened Open(const std::filesystem::path& file, Log& log, std::int32_t applicationId);

    // Each returns an empty string on success, else why the write failed.
    std::string Write(std::string_view key, const Settings::Value& value);
    std::string Clear();

private:
    explicit SettingsDatabase(SqliteDb db) : db_(std::move(db)) {}

    SqliteDb db_;
    // Declared after db_ so they are finalized before it closes.
    SqliteStatement upsert_;
    SqliteStatement clear_;
    // Last, so it stops before the statements and the connection go.
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_SETTINGS_DETAIL_SETTINGSDATABASE_H
