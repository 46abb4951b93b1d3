/*
 * Picks a data folder from XDG_DATA_HOME, then HOME, then the working directory, without creating
 * it.
 */
#include "platform/settings/DataDir.h"

#include <cstdlib>
#include <string>

namespace lf {

std::filesystem::path DefaultDataDir(std::string_view folder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG base directory specification has relative paths ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / folder;
    }
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / folder;
    return std::filesystem::path(".") / (std::string(folder) + "-data");
}

}  // namespace lf
