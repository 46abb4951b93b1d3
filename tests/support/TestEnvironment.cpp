#include <cstdlib>

// Every test draws offscreen and plays sound into the void, whatever machine it is on,
// unless the caller chose drivers of its own.
namespace {
struct QuietDrivers {
    QuietDrivers() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} quietDrivers;
}  // namespace
