#include "platform/settings/DataDir.h"

#include <cstdlib>

namespace lf {

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "lanefire";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "lanefire";
    return std::filesystem::path(".") / "lanefire-data";
}

}  // namespace lf
