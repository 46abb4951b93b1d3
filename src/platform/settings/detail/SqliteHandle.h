// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_SETTINGS_DETAIL_SQLITEHANDLE_H
#define LANEFIRE_PLATFORM_SETTINGS_DETAIL_SQLITEHANDLE_H

#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lf {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

// Compiles one statement; on failure returns null and leaves the error on `db`.
SqliteStatement PrepareStatement(sqlite3* db, std::string_view sql, int* result);

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_SETTINGS_DETAIL_SQLITEHANDLE_H
