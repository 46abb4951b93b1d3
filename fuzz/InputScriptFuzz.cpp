// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

// Feeds arbitrary bytes to the input-script reader: it must answer with a script or an
// error, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input/detail/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lf::Result<lf::InputScript> script = lf::InputScript::Parse(text);
    if (script) {
        // Every accepted entry comes in frame order.
        std::int64_t previous = -1;
        for (const auto& entry : script->entries) {
            if (entry.frame <= previous) __builtin_trap();
            previous = entry.frame;
        }
    } else if (script.error().message.empty()) {
        __builtin_trap();
    }
    return 0;
}
