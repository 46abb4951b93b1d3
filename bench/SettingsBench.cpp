// The saved settings' costs: wall time per durable write (target: about 30 µs on average, and
// no write that stalls a frame: the worst is reported) and per read, which is served from memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/SqliteSettings.h"

namespace {

// A store in a fresh directory, removed afterwards.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lanefire-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        store_ = lf::SqliteSettings::Open(dir_, log_, 0x4C414E45);
    }
    ~ScratchStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    lf::Settings& operator*() { return *store_; }

private:
    std::filesystem::path dir_;
    lf::CapturedLog log_;
    std::unique_ptr<lf::Settings> store_;
};

std::array<std::string, 32> Keys() {
    std::array<std::string, 32> keys;
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = "stat." + std::to_string(i);
    return keys;
}

void BM_SettingsWrite(benchmark::State& state) {
    ScratchStore store;
    const auto keys = Keys();
    int value = 0;
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        (*store).SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
        ++value;
    }
    state.counters["worst_us"] = worst;
}
BENCHMARK(BM_SettingsWrite)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SettingsRead(benchmark::State& state) {
    ScratchStore store;
    const auto keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) (*store).SetInt(keys[i], static_cast<int>(i));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize((*store).GetInt(keys[i++ % keys.size()]));
    }
}
BENCHMARK(BM_SettingsRead);

}  // namespace
