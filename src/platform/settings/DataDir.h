#pragma once

#include <filesystem>
#include <string_view>

namespace lf {

// Where a game keeps what it saves between runs, in a folder named `folder`:
// $XDG_DATA_HOME/<folder>, else $HOME/.local/share/<folder>, else ./<folder>-data. Empty or
// relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
std::filesystem::path DefaultDataDir(std::string_view folder);

}  // namespace lf
