#pragma once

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
