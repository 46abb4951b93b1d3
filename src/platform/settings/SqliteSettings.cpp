/*
 * Keeps settings in an in-memory map backed by a SQLite file. Opening makes the directory, opens
 * the database, sets an unreadable file aside and tries once more, then copies the loaded entries
 * into the map; if no database can be had, the caller gets a plain in-memory store. From then on
 * reads are answered from the map alone, while a change goes to the database first and then to the
 * map.
 */
#include "platform/settings/SqliteSettings.h"

#include <exception>
#include <system_error>

#include "platform/settings/detail/CorruptFile.h"
#include "platform/settings/detail/SettingsDatabase.h"

namespace lf {

namespace {

const char* const kNotSaved = "; settings will not be saved this run.";

std::unique_ptr<Settings> FallBack(Log& log, const std::string& line) {
    log.Warn(line);
    return std::make_unique<MemorySettings>();
}

}  // namespace

std::unique_ptr<Settings> SqliteSettings::Open(const std::filesystem::path& dataDir, Log& log,
                                               std::int32_t applicationId) {
    // Catches what the error codes below do not carry, such as a failed allocation, and turns it
    // into the in-memory store.
    try {
        return OpenOrFallBack(dataDir, log, applicationId);
    } catch (const std::exception& error) {
        return FallBack(log, "Settings: cannot open the store in " + dataDir.string() + " (" +
                                 error.what() + ")" + kNotSaved);
    } catch (...) {
        return FallBack(log, "Settings: cannot open the store in " + dataDir.string() + kNotSaved);
    }
}

std::unique_ptr<Settings> SqliteSettings::OpenOrFallBack(const std::filesystem::path& dataDir,
                                                         Log& log, std::int32_t applicationId) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    std::error_code ignored;
    // Success from create_directories is not taken as proof of a directory; a plain file at this
    // path gets an error of its own for the message.
    if (!error && !std::filesystem::is_directory(dataDir, ignored)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return FallBack(log, "Settings: cannot create the data directory " + dataDir.string() +
                                 " (" + error.message() + ")" + kNotSaved);
    }

    const std::filesystem::path file = dataDir / "settings.db";
    SettingsDatabase::Opened opened = SettingsDatabase::Open(file, log, applicationId);
    // Only an unreadable file is moved away. One that is merely unavailable, say locked by another
    // process, may hold good settings and stays in place.
    if (opened.failure == SettingsDatabase::Failure::Unreadable) {
        std::optional<std::filesystem::path> kept = SetAsideCorruptFile(file, error);
        if (!kept) {
            return FallBack(log, "Settings: " + file.string() +
                                     " is not a readable settings database (" + opened.reason +
                                     ") and cannot be moved aside (" + error.message() + ")" +
                                     kNotSaved);
        }
        log.Warn("Settings: " + file.string() + " is not a readable settings database (" +
                 opened.reason + "); moved it to " + kept->string() + " and started afresh.");
        // The path is free now, so this creates a new database. A second failure of either kind
        // ends in the fallback below instead of another round.
        opened = SettingsDatabase::Open(file, log, applicationId);
    }
    if (opened.failure != SettingsDatabase::Failure::None) {
        return FallBack(
            log, "Settings: cannot open " + file.string() + " (" + opened.reason + ")" + kNotSaved);
    }

    std::unique_ptr<SqliteSettings> store(
        new SqliteSettings(file, std::move(opened.database), log));
    // Fills the map directly: going through Set would write each loaded entry back to the file.
    for (Entry& entry : opened.entries) store->values_.Set(entry.key, std::move(entry.value));
    return store;
}

SqliteSettings::SqliteSettings(std::filesystem::path file,
                               std::unique_ptr<SettingsDatabase> database, Log& log)
    : file_(std::move(file)), database_(std::move(database)), log_(log) {}

SqliteSettings::~SqliteSettings() = default;

std::optional<Settings::Value> SqliteSettings::Find(std::string_view key) const {
    return values_.Find(key);
}

void SqliteSettings::Set(std::string_view key, Value value) {
    // The write must come before the move below, which gives up the contents of `value`.
    const std::string reason = database_->Write(key, value);
    values_.Set(key, std::move(value));
    if (!reason.empty()) ReportWriteFailure("\"" + std::string(key) + "\"", reason);
}

void SqliteSettings::DeleteAll() {
    const std::string reason = database_->Clear();
    values_.DeleteAll();
    if (!reason.empty()) ReportWriteFailure("the erasure of every setting", reason);
}

std::vector<Settings::Entry> SqliteSettings::All() const {
    return values_.All();
}

void SqliteSettings::ReportWriteFailure(std::string_view change, const std::string& reason) {
    // Set and DeleteAll share this flag, so a failure of one also silences later failures of the
    // other.
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    log_.Warn("Settings: could not save " + std::string(change) + " to " + file_.string() + " (" +
              reason + "); the change is kept for this run only. Later save failures " +
              "are not logged.");
}

}  // namespace lf
