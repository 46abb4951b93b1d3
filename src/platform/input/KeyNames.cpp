/*
 * Turns a written key name into an SDL keycode by lower-casing it, trying the alias table and only
 * then asking SDL, so an alias wins over whatever SDL would make of the same word.
 */
#include "platform/input/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include <SDL_keyboard.h>

namespace lf {

namespace {

// Names SDL spells differently; everything else goes by SDL's own key names.
constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 28> kAliases{{
    {"enter", SDLK_KP_ENTER},
    {"page up", SDLK_PAGEUP},
    {"page down", SDLK_PAGEDOWN},
    {"caps lock", SDLK_CAPSLOCK},
    {"scroll lock", SDLK_SCROLLLOCK},
    {"numlock", SDLK_NUMLOCKCLEAR},
    {"print screen", SDLK_PRINTSCREEN},
    {"left cmd", SDLK_LGUI},
    {"right cmd", SDLK_RGUI},
    {"left windows", SDLK_LGUI},
    {"right windows", SDLK_RGUI},
    {"[0]", SDLK_KP_0},
    {"[1]", SDLK_KP_1},
    {"[2]", SDLK_KP_2},
    {"[3]", SDLK_KP_3},
    {"[4]", SDLK_KP_4},
    {"[5]", SDLK_KP_5},
    {"[6]", SDLK_KP_6},
    {"[7]", SDLK_KP_7},
    {"[8]", SDLK_KP_8},
    {"[9]", SDLK_KP_9},
    {"[.]", SDLK_KP_PERIOD},
    {"[/]", SDLK_KP_DIVIDE},
    {"[*]", SDLK_KP_MULTIPLY},
    {"[-]", SDLK_KP_MINUS},
    {"[+]", SDLK_KP_PLUS},
    {"equals", SDLK_EQUALS},
    {"[=]", SDLK_KP_EQUALS},
}};

}  // namespace

std::optional<SDL_Keycode> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::string lower(name);
    // The aliases are stored in lower case and compared exactly, so "Page Up" has to become "page
    // up" to match. The lambda takes unsigned char because std::tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [alias, key] : kAliases)
        if (alias == lower) return key;
    SDL_Keycode key = SDL_GetKeyFromName(lower.c_str());
    // SDL reports a name it doesn't know as SDLK_UNKNOWN; callers get an empty result instead.
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return key;
}

}  // namespace lf
