// The strict JSON reader's cost per entry (target: flat, so time grows linearly with the
// input): an input script of N entries and a table of N empty objects, from 10k to 1M.
// The library's own filtered parse, which the reader once used, is kept as a reference at
// the sizes it can finish: its time per entry grows with N.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"

namespace {

std::string Script(std::int64_t entries) {
    std::string text = "{\"frames\": [";
    for (std::int64_t i = 0; i < entries; ++i) {
        if (i) text += ",\n";
        text += "{\"frame\": " + std::to_string(i + 1) +
                ", \"touches\": [{\"id\": 0, \"x\": " + std::to_string(i % 1280) +
                ", \"y\": 360}]}";
    }
    return text + "]}";
}

std::string EmptyObjects(std::int64_t entries) {
    std::string text = "[";
    for (std::int64_t i = 0; i < entries; ++i) text += i ? ",{}" : "{}";
    return text + "]";
}

void Parse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto parsed = lf::ParseStrictJson(text);
        if (!parsed) state.SkipWithError(parsed.error().message.c_str());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_StrictInputScript(benchmark::State& state) {
    Parse(state, Script(state.range(0)));
}
BENCHMARK(BM_StrictInputScript)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_StrictEmptyObjects(benchmark::State& state) {
    Parse(state, EmptyObjects(state.range(0)));
}
BENCHMARK(BM_StrictEmptyObjects)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The library's parse with a duplicate-refusing callback, as the reader was built before.
void BM_LibraryFilteredInputScript(benchmark::State& state) {
    const std::string text = Script(state.range(0));
    using nlohmann::json;
    for (auto _ : state) {
        std::vector<std::set<std::string>> open;
        auto refuse = [&open](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) open.emplace_back();
            if (event == json::parse_event_t::object_end && !open.empty()) open.pop_back();
            if (event == json::parse_event_t::key && !open.empty())
                open.back().insert(parsed.get_ref<const std::string&>());
            return true;
        };
        benchmark::DoNotOptimize(json::parse(text, refuse));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LibraryFilteredInputScript)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

}  // namespace
