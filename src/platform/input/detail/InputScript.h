// Inside the engine: only the engine and the public header built on this may include it.
#ifndef LANEFIRE_ENGINE_INSIDE
#error "an engine detail/ header: include the module's public header instead"
#endif
#ifndef LANEFIRE_PLATFORM_INPUT_DETAIL_INPUTSCRIPT_H
#define LANEFIRE_PLATFORM_INPUT_DETAIL_INPUTSCRIPT_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>
#include <glm/vec2.hpp>

#include "platform/core/Result.h"
#include "platform/input/Pad.h"
#include "platform/input/Touch.h"

namespace lf {

// A recorded or hand-written run of player input, replayed by ScriptInputSource. Each
// entry gives the state of the controls from its frame on, until the next entry. The
// JSON form is described in docs/input-script.md.
struct InputScript {
    struct Finger {
        int id = 0;
        glm::vec2 position{0};
        std::optional<TouchPhase> phase;
    };
    struct Pointer {
        glm::vec2 position{0};
        std::vector<int> buttons;
    };
    struct Pad {
        std::vector<PadButton> buttons;
        std::array<float, kPadAxisCount> axes{};
    };
    struct Entry {
        std::int64_t frame = 0;
        std::vector<Finger> touches;
        std::optional<Pointer> pointer;
        std::vector<SDL_Keycode> keys;
        glm::vec2 scroll{0};
        std::optional<Pad> pad;
        bool quit = false;
    };

    std::vector<Entry> entries;

    // A script file larger than this is refused rather than read.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    // Parses the JSON text; a malformed script gives an error naming the line and
    // column, or the entry and field, that is wrong.
    static Result<InputScript> Parse(std::string_view text);
    // Reads a regular file of at most kMaxFileBytes; errors start with the path.
    static Result<InputScript> Load(const std::string& path);
};

}  // namespace lf

#endif  // LANEFIRE_PLATFORM_INPUT_DETAIL_INPUTSCRIPT_H
