/*
 * Releases SQLite connections and statements through unique_ptr, and compiles SQL into such owned
 * statements.
 */
#include "platform/settings/detail/SqliteHandle.h"

#include <sqlite3.h>

namespace lf {

void SqliteCloser::operator()(sqlite3* db) const {
    // The v2 form tolerates unfinalized statements: the connection is freed once the last one
    // goes.
    sqlite3_close_v2(db);
}

void SqliteCloser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement PrepareStatement(sqlite3* db, std::string_view sql, int* result) {
    sqlite3_stmt* raw = nullptr;
    *result = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                 SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return SqliteStatement(raw);
}

}  // namespace lf
