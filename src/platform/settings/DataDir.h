#pragma once

#include <filesystem>

namespace lf {

// Where the game keeps what it saves between runs: $XDG_DATA_HOME/lanefire, else
// $HOME/.local/share/lanefire, else ./lanefire-data. Empty or relative XDG_DATA_HOME is
// ignored, as the XDG base directory rules ask.
std::filesystem::path DefaultDataDir();

}  // namespace lf
