#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "state/SettingOverride.h"

struct CommandLine {
    std::optional<std::string> scene;
    bool headless = false;
    bool fullscreen = false;
    // The window's size in pixels, also the size a headless screenshot is drawn at.
    std::optional<int> width, height;
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    // A headless run keeps its settings in memory unless it names a data folder or asks
    // for the player's own saves with this.
    bool playerSaves = false;
    // The game's debug lines also go to the terminal, not only to the log file.
    bool verbose = false;
    std::vector<SettingOverride> settings;
    std::optional<std::filesystem::path> dump;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> input;
    // Replaces the promotion server's base address; always ends in '/'.
    std::optional<std::string> promoUrl;
    // Where progression events are also sent, in batches (http or https).
    std::optional<std::string> analyticsUrl;
    // A bot plays the game (see AutoPlayer).
    bool autoplay = false;
    float autoplayAccuracy = 1;
    int autoplayLevels = 20;
    bool help = false;
    bool version = false;
};

// The parsed command line, or a message that says what is wrong with it.
lf::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
