/*
 * Keeps the promotion server's apps, devices and counts in one SQLite file. OpenSqlitePromoStore
 * opens the file, creates the tables if needed and hands the connection to a SqlitePromoStore,
 * which closes it at the end. Each method builds a short-lived Statement, binds its values and
 * steps it. An error in preparing or binding is remembered and surfaces as false from Run or Row,
 * so a failed read looks like an empty result. There is no locking here: callers that share a
 * store between threads must take turns, as PromoServer does.
 */
#include <sqlite3.h>

#include "PromoStore.h"

namespace {

// Owns one prepared statement. The first failure sticks in ok_, so Bind calls can be chained and
// only the final Run or Row needs checking. Copying is barred because two owners would finalize
// the same handle. Parameters are numbered from 1, columns from 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    // Finalizing null does nothing, which covers a failed prepare. Statements must be gone before
    // the connection closes, or SQLite refuses to close it.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be a temporary.
    Statement& Bind(int i, const std::string& text) {
        if (ok_)
            ok_ = sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Statement& Bind(int i, long long value) {
        if (ok_) ok_ = sqlite3_bind_int64(stmt_, i, value) == SQLITE_OK;
        return *this;
    }
    // For statements that return no rows. An insert that was ignored as a duplicate also ends in
    // SQLITE_DONE and counts as success.
    bool Run() { return ok_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    // Moves to the next row. False means either the end or an error; the two are not told apart.
    bool Row() { return ok_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    std::string Text(int column) const {
        // The text is fetched before its length, because fetching may convert the value and change
        // the byte count. A NULL column reads as an empty string.
        const unsigned char* t = sqlite3_column_text(stmt_, column);
        return t ? std::string(reinterpret_cast<const char*>(t),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
    }
    long long Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

class SqlitePromoStore : public PromoStore {
public:
    explicit SqlitePromoStore(sqlite3* db) : db_(db) {}
    ~SqlitePromoStore() override { sqlite3_close(db_); }

    // Adds an app or replaces the one with the same id. A replaced app keeps its old place in the
    // order; a new one gets the highest place plus one, and the very first gets 1. With places 1,
    // 2 and 3 taken, a new app gets 4, while storing the second again leaves it at 2.
    bool AddApp(const App& app) override {
        return Statement(
                   db_,
                   "INSERT OR REPLACE INTO apps(id, category, enabled, picture, orientation, "
                   "added) "
                   "VALUES(?1, ?2, ?3, ?4, ?5, COALESCE((SELECT added FROM apps WHERE id = ?1), "
                   "(SELECT COALESCE(MAX(added), 0) + 1 FROM apps)))")
            .Bind(1, app.id)
            .Bind(2, app.category)
            .Bind(3, app.enabled ? 1LL : 0LL)
            .Bind(4, app.picture)
            .Bind(5, app.orientation)
            .Run();
    }
    std::optional<App> FindApp(const std::string& id) override {
        Statement s(db_,
                    "SELECT id, category, enabled, picture, orientation FROM apps WHERE id = ?1");
        s.Bind(1, id);
        if (!s.Row()) return std::nullopt;
        return Read(s);
    }
    std::vector<App> AppsIn(const std::string& category) override {
        Statement s(db_,
                    "SELECT id, category, enabled, picture, orientation FROM apps WHERE category = "
                    "?1 ORDER BY added");
        s.Bind(1, category);
        std::vector<App> apps;
        while (s.Row()) apps.push_back(Read(s));
        return apps;
    }
    // The primary key is the app and device pair, so registering again changes nothing and still
    // returns true.
    bool RegisterDevice(const std::string& app, const std::string& device) override {
        return Statement(db_, "INSERT OR IGNORE INTO devices(app, device) VALUES(?1, ?2)")
            .Bind(1, app)
            .Bind(2, device)
            .Run();
    }
    // Each call adds a row, repeats included, and the table's default fills in the time. The kind
    // is stored as the enum's number, so reordering Count would change the meaning of rows already
    // saved.
    bool Add(Count what, const std::string& app, const std::string& promoted,
             const std::string& device) override {
        return Statement(db_,
                         "INSERT INTO counts(kind, app, promoted, device) VALUES(?1, ?2, ?3, ?4)")
            .Bind(1, static_cast<long long>(what))
            .Bind(2, app)
            .Bind(3, promoted)
            .Bind(4, device)
            .Run();
    }
    Counts CountsFor(const std::string& promoted) override {
        Counts c;
        // Gives one row per kind that occurs; the others keep their zero. Three impressions and
        // one click give 3, 1 and 0.
        Statement s(db_, "SELECT kind, COUNT(*) FROM counts WHERE promoted = ?1 GROUP BY kind");
        s.Bind(1, promoted);
        while (s.Row()) {
            const long long n = s.Int(1);
            switch (static_cast<Count>(s.Int(0))) {
                case Count::impression:
                    c.impressions = n;
                    break;
                case Count::click:
                    c.clicks = n;
                    break;
                case Count::conversion:
                    c.conversions = n;
                    break;
            }
        }
        return c;
    }
    long long Devices() override {
        // Rows are app and device pairs, so a device registered under two apps counts twice.
        Statement s(db_, "SELECT COUNT(*) FROM devices");
        return s.Row() ? s.Int(0) : 0;
    }

private:
    // Reads columns by position, so both SELECTs that feed it must keep the order id, category,
    // enabled, picture, orientation.
    static App Read(const Statement& s) {
        return App{s.Text(0), s.Text(1), s.Int(2) != 0, s.Text(3), s.Text(4)};
    }
    sqlite3* db_;
};

}  // namespace

std::unique_ptr<PromoStore> OpenSqlitePromoStore(const std::string& file, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the message, so the
        // message is copied first, and it still has to be closed.
        error = file + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close(db);
        return nullptr;
    }
    // Wait up to two seconds when another connection holds the file's lock, instead of failing at
    // once.
    sqlite3_busy_timeout(db, 2000);
    // Run at every opening, so each step must be harmless on a file already set up. IF NOT EXISTS
    // leaves an existing table as it is, so a column added here would not reach older files. The
    // index serves CountsFor, which filters by promoted and groups by kind.
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS apps(id TEXT PRIMARY KEY, category TEXT NOT NULL, "
        "  enabled INTEGER NOT NULL, picture TEXT NOT NULL, orientation TEXT NOT NULL, added "
        "INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS devices(app TEXT NOT NULL, device TEXT NOT NULL, PRIMARY "
        "KEY(app, device));"
        "CREATE TABLE IF NOT EXISTS counts(kind INTEGER NOT NULL, app TEXT NOT NULL, promoted TEXT "
        "NOT NULL, "
        "  device TEXT NOT NULL, at INTEGER NOT NULL DEFAULT (strftime('%s','now')));"
        "CREATE INDEX IF NOT EXISTS counts_promoted ON counts(promoted, kind);";
    char* message = nullptr;
    if (sqlite3_exec(db, schema, nullptr, nullptr, &message) != SQLITE_OK) {
        error = file + ": " + (message ? message : "cannot set up the tables");
        // SQLite allocated the message, so it is freed with SQLite's own function once error holds
        // a copy.
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return std::make_unique<SqlitePromoStore>(db);
}
