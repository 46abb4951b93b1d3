/*
 * Opens a SQLite file as a table of key, kind and value, and writes to it through two prepared
 * statements. Open checks the header, integrity and schema, sets the journal mode, and then reads
 * the rows; the first problem ends it with a Failure that tells a bad file from one that cannot be
 * used. Helpers pass trouble up as an optional Problem, empty on success. BindValue and
 * DecodeValue are two halves of one encoding and must change together.
 */
#include "platform/settings/detail/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace lf {

namespace {

// Written to user_version with the table and compared on later opens. A file with any other number
// counts as unreadable, so raising this without a migration turns existing saves away.
constexpr std::int64_t kSchemaVersion = 1;

// The kind check is spelled with OR: an IN list makes SQLite build a temporary b-tree on
// every write, which nearly triples the cost of a write.
std::string CreateSchemaSql(std::int32_t applicationId) {
    // One transaction, so a crash midway leaves no half-made schema for the next open to reject.
    // `value` has no declared type, so SQLite keeps integers and text as they were bound.
    return "BEGIN;"
           "CREATE TABLE settings ("
           "  key TEXT NOT NULL PRIMARY KEY,"
           "  kind TEXT NOT NULL CHECK (kind = 'int' OR kind = 'float' OR kind = 'string'),"
           "  value NOT NULL"
           ") WITHOUT ROWID;"
           "PRAGMA application_id = " +
           std::to_string(applicationId) +
           ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
}

// Replaces the kind along with the value, so a key can go from int to string and remain one row.
constexpr std::string_view kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

struct Column {
    std::string_view name;
    std::string_view type;
    int primaryKey;
};
constexpr std::array<Column, 3> kColumns = {
    {{"key", "TEXT", 1}, {"kind", "TEXT", 0}, {"value", "", 0}}};

using Failure = SettingsDatabase::Failure;

struct Problem {
    Failure failure;
    std::string reason;
};

Problem SqlProblem(sqlite3* db, int result) {
    // An extended code holds its primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = result & 0xff;
    const bool unreadable = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    return {unreadable ? Failure::Unreadable : Failure::Unavailable, std::move(reason)};
}

// The view points into memory owned by SQLite and lasts only until the statement is stepped, reset
// or finalized, so a caller that keeps the text must copy it.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Runs fixed SQL whose first row's first column is the answer; no row leaves `row` false.
std::optional<Problem> QueryFirst(sqlite3* db, std::string_view sql, std::string* text,
                                  std::int64_t* number, bool* row = nullptr) {
    int result = SQLITE_OK;
    SqliteStatement statement = PrepareStatement(db, sql, &result);
    if (result != SQLITE_OK) return SqlProblem(db, result);
    result = sqlite3_step(statement.get());
    if (row) *row = result == SQLITE_ROW;
    if (result == SQLITE_ROW) {
        if (text) *text = std::string(ColumnText(statement.get(), 0));
        if (number) *number = sqlite3_column_int64(statement.get(), 0);
        return std::nullopt;
    }
    // Having no row is not an error; `text` and `number` keep what the caller put in them.
    if (result == SQLITE_DONE) return std::nullopt;
    return SqlProblem(db, result);
}

std::optional<Problem> Execute(sqlite3* db, std::string_view sql) {
    const int result = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return std::nullopt;
    // The message is copied before the rollback, which would replace it. Autocommit is off only if
    // the SQL failed between BEGIN and COMMIT, and that transaction must not stay open.
    Problem problem = SqlProblem(db, result);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
}

std::optional<Problem> CheckIntegrity(sqlite3* db) {
    std::string verdict;
    bool row = false;
    if (auto problem = QueryFirst(db, "PRAGMA integrity_check", &verdict, nullptr, &row)) {
        return problem;
    }
    if (!row || verdict == "ok") return std::nullopt;
    // The report spans lines; the log takes one line, and its start says enough.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    // A report of 500 bytes is cut to its first 160 plus three dots.
    if (verdict.size() > 160) {
        verdict.resize(160);
        verdict += "...";
    }
    return Problem{Failure::Unreadable, "integrity check failed: " + verdict};
}

std::optional<Problem> CheckColumns(sqlite3* db) {
    int result = SQLITE_OK;
    SqliteStatement statement = PrepareStatement(db, "PRAGMA table_info(settings)", &result);
    if (result != SQLITE_OK) return SqlProblem(db, result);
    std::size_t count = 0;
    bool matches = true;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // Further columns are counted but not compared, so kColumns is not read past its end and
        // the count below still rejects a fourth column.
        if (count < kColumns.size()) {
            const Column& want = kColumns[count];
            matches = matches && ColumnText(statement.get(), 1) == want.name &&
                      ColumnText(statement.get(), 2) == want.type &&
                      sqlite3_column_int(statement.get(), 5) == want.primaryKey;
        }
        ++count;
    }
    if (result != SQLITE_DONE) return SqlProblem(db, result);
    // A missing table yields no rows at all, so it fails here with a count of 0.
    if (!matches || count != kColumns.size()) {
        return Problem{Failure::Unreadable, "it has no settings table of key, kind and value"};
    }
    return std::nullopt;
}

// An empty file gets the schema; anything else must already be exactly this game's schema.
std::optional<Problem> CheckOrCreateSchema(sqlite3* db, std::int32_t applicationId) {
    std::int64_t objects = 0;
    if (auto problem = QueryFirst(db, "SELECT count(*) FROM sqlite_master", nullptr, &objects)) {
        return problem;
    }
    // This has to come before the checks below: a new database still has user_version 0, which
    // they would reject.
    if (objects == 0) return Execute(db, CreateSchemaSql(applicationId));

    std::int64_t id = 0;
    std::int64_t version = 0;
    if (auto problem = QueryFirst(db, "PRAGMA application_id", nullptr, &id)) return problem;
    if (auto problem = QueryFirst(db, "PRAGMA user_version", nullptr, &version)) return problem;
    if (id != applicationId) {
        return Problem{Failure::Unreadable, "it is a database of another program"};
    }
    if (version != kSchemaVersion) {
        return Problem{Failure::Unreadable,
                       "it has unknown schema version " + std::to_string(version)};
    }
    return CheckColumns(db);
}

// Gives none when kind and storage type disagree or the number does not fit, such as kind 'int'
// with 3000000000. A float is rebuilt from its bits: 1065353216 is 0x3F800000, which is 1.0f.
std::optional<Settings::Value> DecodeValue(sqlite3_stmt* row) {
    const std::string_view kind = ColumnText(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == "string" && type == SQLITE_TEXT) return std::string(ColumnText(row, 2));
    if (type != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t number = sqlite3_column_int64(row, 2);
    if (kind == "int" && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
    }
    if (kind == "float" && number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(number));
    }
    return std::nullopt;
}

std::optional<Problem> LoadEntries(sqlite3* db, std::vector<Settings::Entry>& entries,
                                   int& skipped) {
    int result = SQLITE_OK;
    SqliteStatement statement =
        PrepareStatement(db, "SELECT key, kind, value FROM settings", &result);
    if (result != SQLITE_OK) return SqlProblem(db, result);
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::optional<Settings::Value> value = DecodeValue(statement.get());
        // A bad row costs only itself, not the whole store. The key's type is checked because a
        // TEXT column still accepts a blob.
        if (!value || sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        entries.push_back({std::string(ColumnText(statement.get(), 0)), std::move(*value)});
    }
    if (result != SQLITE_DONE) return SqlProblem(db, result);
    return std::nullopt;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL instead of an empty string.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must outlive the
    // step; Write clears the bindings before it returns.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, const Settings::Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        BindText(statement, 2, "int");
        return sqlite3_bind_int64(statement, 3, *number);
    }
    if (const float* real = std::get_if<float>(&value)) {
        // Kept as its bit pattern: a REAL column would turn NaN into NULL.
        BindText(statement, 2, "float");
        // Widened as unsigned, so -0.0f is stored as 2147483648 and not as a negative number,
        // which DecodeValue would refuse.
        return sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real));
    }
    BindText(statement, 2, "string");
    return BindText(statement, 3, std::get<std::string>(value));
}

// SQLite takes a file too short for its 100-byte header as an empty database, so a save cut
// down to a few bytes would start afresh without a word. Any non-empty file must at least
// begin like a database. (An empty file is fine: a new database, or one whose content is
// still all in its -wal.)
std::optional<Problem> CheckHeader(const std::filesystem::path& file) {
    // The explicit length keeps the closing zero byte in the view: 15 characters and the zero make
    // 16.
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    constexpr std::uintmax_t kHeaderBytes = 100;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file ends up here too and passes, since SQLite is about to create it.
    if (error || size == 0) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string start(kMagic.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (size < kHeaderBytes || !in || start != kMagic) {
        return Problem{Failure::Unreadable, "file is not a database (" + std::to_string(size) +
                                                " bytes without a database header)"};
    }
    return std::nullopt;
}

}  // namespace

SettingsDatabase::Opened SettingsDatabase::Open(const std::filesystem::path& file, Log& log,
                                                std::int32_t applicationId) {
    Opened opened;
    // Drops entries read before a late failure and moves `opened` out, so each call must be
    // followed by a return at once.
    auto fail = [&opened](Problem problem) {
        opened.failure = problem.failure;
        opened.reason = std::move(problem.reason);
        opened.entries.clear();
        return std::move(opened);
    };

    if (auto problem = CheckHeader(file)) return fail(*problem);
    sqlite3* raw = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle even when
    // opening fails, and that handle must be closed.
    SqliteDb db(raw);
    // Only the text of SqlProblem is used: a failed open always counts as Unavailable, so the
    // caller leaves the file in place.
    if (result != SQLITE_OK) return fail({Failure::Unavailable, SqlProblem(raw, result).reason});
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to two seconds for another connection's lock before a call gives up as busy.
    sqlite3_busy_timeout(raw, 2000);
    // Until the file proves good, closing must not fold its -wal into it or delete the -wal:
    // a damaged file is kept exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Integrity is checked first, so no schema is written into a damaged file.
    if (auto problem = CheckIntegrity(raw)) return fail(*problem);
    if (auto problem = CheckOrCreateSchema(raw, applicationId)) return fail(*problem);

    std::string journal;
    if (auto problem = QueryFirst(raw, "PRAGMA journal_mode = WAL", &journal, nullptr)) {
        return fail(*problem);
    }
    // When SQLite cannot switch to WAL it may simply answer with the mode still in force, so the
    // answer itself has to be compared.
    if (journal != "wal") {
        log.Warn("Settings: " + file.string() + " stays in journal mode '" + journal +
                 "' instead of write-ahead logging; saving works but is slower.");
    }
    // Under WAL this syncs at checkpoints and not at each commit: a killed process loses nothing,
    // while a power cut may lose the latest writes.
    if (auto problem = Execute(raw, "PRAGMA synchronous = NORMAL")) return fail(*problem);

    int skipped = 0;
    if (auto problem = LoadEntries(raw, opened.entries, skipped)) return fail(*problem);
    if (skipped > 0) {
        log.Warn("Settings: skipped " + std::to_string(skipped) + " unreadable entries in " +
                 file.string() + ".");
    }

    // The object now owns the connection, and `raw` goes on pointing to it. If a prepare below
    // fails, destroying the object also closes the connection.
    auto database = std::unique_ptr<SettingsDatabase>(new SettingsDatabase(std::move(db)));
    int prepared = SQLITE_OK;
    database->upsert_ = PrepareStatement(raw, kUpsert, &prepared);
    if (prepared != SQLITE_OK) return fail(SqlProblem(raw, prepared));
    database->clear_ = PrepareStatement(raw, "DELETE FROM settings", &prepared);
    if (prepared != SQLITE_OK) return fail(SqlProblem(raw, prepared));

    if (sqlite3_db_readonly(raw, "main") == 1) {
        log.Warn("Settings: " + file.string() + " is read-only; changes will not be saved.");
    } else if (journal == "wal") {
        // Start may return null; SQLite's own checkpointing on commit then stays in place, as its
        // hook was not replaced.
        database->checkpointer_ = WalCheckpointer::Start(raw, file);
    }
    // The checks have passed, so closing may fold the log in again. Returns through `fail` skip
    // this and leave the log alone.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    opened.database = std::move(database);
    return opened;
}

std::string SettingsDatabase::Write(std::string_view key, const Settings::Value& value) {
    sqlite3_stmt* statement = upsert_.get();
    int result = BindText(statement, 1, key);
    if (result == SQLITE_OK) result = BindValue(statement, value);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    // An upsert returns no rows, so SQLITE_DONE is the only success. The message is copied at once
    // because later SQLite calls may overwrite it.
    std::string reason = result == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    // A reset keeps the bindings, which would go on pointing at the caller's key and value after
    // they are gone.
    sqlite3_clear_bindings(statement);
    return reason;
}

// Deletes rows only; the table, application id and schema version remain, so the next open finds a
// valid, empty store.
std::string SettingsDatabase::Clear() {
    const int result = sqlite3_step(clear_.get());
    std::string reason = result == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
    sqlite3_reset(clear_.get());
    return reason;
}

}  // namespace lf
