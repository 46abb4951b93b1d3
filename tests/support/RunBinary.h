#pragma once

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

// Runs the game binary with `args` (a shell-quoted string) and returns its exit status
// and everything it wrote.
struct RunResult {
    int status = -1;
    std::string output;
};

// `environment` goes before the binary on the shell line ("XDG_DATA_HOME=/x", "env -u DISPLAY").
inline RunResult RunLanefire(const std::string& args, const std::string& environment = "") {
    std::string command = environment + " " + std::string(LANEFIRE_BINARY) + " " + args + " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}
