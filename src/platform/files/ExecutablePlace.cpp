#include "platform/files/ExecutablePlace.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace lf {

std::filesystem::path ExecutableDir() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) return self.parent_path();
    // Not Linux, or /proc not mounted: SDL asks the system its own way.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path dir(base);
        SDL_free(base);
        return dir.parent_path();  // SDL's path ends with a separator
    }
    return {};
}

}  // namespace lf
