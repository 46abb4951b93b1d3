/*
 * Renames a database and its sidecars out of the way under one shared, timestamped suffix. The
 * suffix is chosen first, so that neither the main file nor a sidecar lands on an earlier copy;
 * then the main file moves, and after it the sidecars that exist.
 */
#include "platform/settings/detail/CorruptFile.h"

#include <array>
#include <ctime>
#include <string>

namespace lf {

namespace {

// SQLite forms these names by appending to the database's own: the write-ahead log, its
// shared-memory index and the rollback journal.
constexpr std::array<const char*, 3> kSidecars = {"-wal", "-shm", "-journal"};

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool AnyTaken(const std::filesystem::path& file, const std::string& suffix) {
    std::error_code ignored;
    if (std::filesystem::exists(WithSuffix(file, suffix), ignored)) return true;
    for (const char* sidecar : kSidecars) {
        // The suffix follows the sidecar's ending, as in settings.db-wal.corrupt-..., the same
        // order the renaming below uses.
        if (std::filesystem::exists(WithSuffix(WithSuffix(file, sidecar), suffix), ignored)) {
            return true;
        }
    }
    return false;
}

// Two failures within one second would otherwise overwrite the first kept copy.
std::string FreeSuffix(const std::filesystem::path& file) {
    const std::string base = ".corrupt-" + LocalStamp();
    std::string suffix = base;
    // The plain stamp is tried first, then the stamp with -2, -3 and so on.
    for (int n = 2; AnyTaken(file, suffix); ++n) suffix = base + "-" + std::to_string(n);
    return suffix;
}

}  // namespace

std::optional<std::filesystem::path> SetAsideCorruptFile(const std::filesystem::path& file,
                                                         std::error_code& error) {
    error.clear();
    const std::string suffix = FreeSuffix(file);
    const std::filesystem::path target = WithSuffix(file, suffix);
    std::filesystem::rename(file, target, error);
    // No sidecar has been touched yet, so the file and its log are still together.
    if (error) return std::nullopt;

    for (const char* sidecar : kSidecars) {
        const std::filesystem::path from = WithSuffix(file, sidecar);
        std::error_code status;
        if (!std::filesystem::exists(from, status)) continue;
        std::filesystem::rename(from, WithSuffix(from, suffix), error);
        if (!error) continue;
        std::error_code removeError;
        std::filesystem::remove(from, removeError);
        // The main file has already moved by now, and `error` still tells why the rename failed.
        if (removeError) return std::nullopt;
        error.clear();
    }
    return target;
}

}  // namespace lf
