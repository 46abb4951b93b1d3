#pragma once

#include <optional>
#include <string_view>

#include <SDL_keycode.h>

namespace lf {

// Key names as game code writes them: "space", "escape", "a", "left", "f11", "left ctrl",
// "page up", "[4]" (keypad 4), "enter" (keypad enter), "return". Case does not matter.
std::optional<SDL_Keycode> KeyFromName(std::string_view name);

}  // namespace lf
