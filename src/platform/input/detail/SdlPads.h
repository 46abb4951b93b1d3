#pragma once

#include <map>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

namespace lf {

class Input;

// The game controllers plugged in, opened as SDL reports them (at start too: SDL reports
// every pad already there as just added) and closed when they go. Their buttons and axes
// are reported to the input as one pad; a pad pulled out while held lets go of everything.
class SdlPads {
public:
    SdlPads();
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // True when the event was a controller's.
    bool Handle(const SDL_Event& e, Input& input);

private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace lf
