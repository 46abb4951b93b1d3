// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_SETTINGS_DETAIL_WALCHECKPOINTER_H
#define LANEFIRE_PLATFORM_SETTINGS_DETAIL_WALCHECKPOINTER_H

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/settings/detail/SqliteHandle.h"

namespace lf {

// Folds the settings file's write-ahead log back into the file on a thread of its own.
// A write only appends to the log and returns; folding it in is what waits for the disk
// (an fsync of several milliseconds every thousand pages or so), and left to the writer it
// would stall whichever frame made the write that crossed the threshold.
class WalCheckpointer {
public:
    // Watches `writer`'s commits and folds the log in through a second connection to `file`.
    // Null if that connection cannot be opened: the writer then keeps SQLite's own folding.
    static std::unique_ptr<WalCheckpointer> Start(sqlite3* writer,
                                                  const std::filesystem::path& file);
    // Stops the thread; a fold under way finishes first. The writer's own close folds in
    // whatever is left.
    ~WalCheckpointer();

    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Log pages past which a fold is asked for (SQLite's own default).
    static constexpr int kPagesBeforeFold = 1000;

private:
    WalCheckpointer(sqlite3* writer, SqliteDb folder);
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pages);
    void Run();

    sqlite3* writer_;
    SqliteDb folder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool foldWanted_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_SETTINGS_DETAIL_WALCHECKPOINTER_H
