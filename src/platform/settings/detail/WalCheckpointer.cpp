#include "platform/settings/detail/WalCheckpointer.h"

#include <sqlite3.h>

#include <utility>

namespace lf {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(sqlite3* writer,
                                                        const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDb folder(raw);
    // Until it has read the file once, a connection does not know the file keeps a log, and
    // a fold through it does nothing.
    if (result != SQLITE_OK ||
        sqlite3_exec(raw, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    // Never the one to fold in at close, and never waiting on the writer's locks.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(writer, std::move(folder)));
}

WalCheckpointer::WalCheckpointer(sqlite3* writer, SqliteDb folder)
    : writer_(writer), folder_(std::move(folder)) {
    thread_ = std::thread([this] { Run(); });
    // Replaces SQLite's own fold-on-commit, which is itself such a hook.
    sqlite3_wal_hook(writer_, &WalCheckpointer::OnCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages < kPagesBeforeFold) return SQLITE_OK;
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    {
        std::lock_guard lock(checkpointer->mutex_);
        checkpointer->foldWanted_ = true;
    }
    checkpointer->wake_.notify_one();
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return foldWanted_ || stopping_; });
        if (stopping_) return;
        foldWanted_ = false;
        lock.unlock();
        // Passive: folds in what no reader still needs and never blocks the writer. A fold
        // that could not finish is asked for again by the next commit past the threshold.
        sqlite3_wal_checkpoint_v2(folder_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
        lock.lock();
    }
}

}  // namespace lf
