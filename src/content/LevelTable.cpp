/*
 * Turns the level JSON into a LevelTable, or into an error that says where the data is wrong. Load
 * reads the text, Parse checks the outer shape and the row count, and ReadRow builds one level
 * with ReadInt, ReadMix and ReadAlways. The first error ends the work. Whether the kinds in a mix
 * exist is not decided here: GameContent::Load compares them with the enemy table afterwards.
 */
#include "content/LevelTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"
#include "platform/files/TextFile.h"

namespace {

using lf::Error;
using nlohmann::json;

// The index counts from 0, so "levels[4]" is about level 5.
std::string At(int index) {
    return "levels[" + std::to_string(index) + "]";
}

lf::Result<int> ReadInt(const json& row, const char* field, int lo, int hi, int index) {
    auto it = row.find(field);
    if (it == row.end() || !it->is_number_integer())
        return Error{At(index) + "." + field + " must be a whole number"};
    // A number beyond the signed 64-bit range turns negative in the signed read below: 2^64 - 1
    // would come out as -1. Testing the unsigned value first, against 2^30, refuses it whatever
    // `lo` is.
    const bool huge = it->is_number_unsigned() && it->get<std::uint64_t>() > 1u << 30;
    const long long v = it->get<long long>();
    if (huge || v < lo || v > hi)
        return Error{At(index) + "." + field + " is " + it->dump() + ", expected " +
                     std::to_string(lo) + ".." + std::to_string(hi)};
    // The limits are ints, so a value that passed them fits.
    return static_cast<int>(v);
}

lf::Result<std::vector<std::pair<std::string, int>>> ReadMix(const json& row, int index) {
    const std::string where = At(index) + ".mix";
    auto it = row.find("mix");
    if (it == row.end() || !it->is_object() || it->empty())
        return Error{where + " must be an object of enemy kinds and their weights"};
    std::vector<std::pair<std::string, int>> mix;
    // The JSON library keeps an object's keys sorted, so the mix comes out in order of kind name,
    // not in the order of the file.
    for (auto& [kind, weight] : it->items()) {
        if (!weight.is_number_integer() || weight.get<long long>() < 1 ||
            weight.get<long long>() > 100)
            return Error{where + "." + kind + " must be a whole weight 1..100"};
        mix.emplace_back(kind, weight.get<int>());
    }
    return mix;
}

// A missing list is fine and means no kind is guaranteed; one that is present must be an array of
// names from this level's mix. A name listed twice is kept twice and counts twice against the
// slots. With 6 slots, at most 5 entries pass.
lf::Result<std::vector<std::string>> ReadAlways(const json& row, int index,
                                                const std::vector<std::pair<std::string, int>>& mix,
                                                int slots) {
    const std::string where = At(index) + ".always";
    auto it = row.find("always");
    if (it == row.end()) return std::vector<std::string>{};
    if (!it->is_array()) return Error{where + " must be a list of enemy kinds of the mix"};
    std::vector<std::string> always;
    for (const json& kind : *it) {
        if (!kind.is_string()) return Error{where + " must be a list of enemy kinds of the mix"};
        const std::string name = kind.get<std::string>();
        if (std::none_of(mix.begin(), mix.end(), [&](const auto& m) { return m.first == name; }))
            return Error{where + ": " + kind.dump() + " is not in the level's mix"};
        always.push_back(name);
    }
    // The other slots still take kinds at random; at least one is left for them.
    if (static_cast<int>(always.size()) >= slots)
        return Error{where + " lists " + std::to_string(always.size()) +
                     " kinds, more than the enemySlots leave room for"};
    return always;
}

// The order of the reads matters: ReadAlways needs the finished mix and the slot count, and the
// error reported is the first one met.
lf::Result<LevelRow> ReadRow(const json& row, int index) {
    if (!row.is_object()) return Error{At(index) + " must be an object"};
    if (lf::Status known = lf::OnlyKnownFields(
            row, {"level", "enemySlots", "totalEnemies", "maxEnemiesOnGround", "mix", "always"},
            At(index));
        !known)
        return known.error();
    // Both limits are index + 1, so each row must carry the number of its place. LevelTable::Row
    // relies on this when it looks up level n at n - 1.
    auto level = ReadInt(row, "level", index + 1, index + 1, index);
    if (!level) return level.error();
    auto slots = ReadInt(row, "enemySlots", 1, LevelTable::kMaxSlots, index);
    if (!slots) return slots.error();
    auto total = ReadInt(row, "totalEnemies", 0, 10000, index);
    if (!total) return total.error();
    auto onGround = ReadInt(row, "maxEnemiesOnGround", 1, LevelTable::kMaxSlots, index);
    if (!onGround) return onGround.error();
    // Each number has passed its own range by now; this compares the two. 8 on the ground with 6
    // slots is refused, 6 with 6 is accepted.
    if (*onGround > *slots) return Error{At(index) + ": maxEnemiesOnGround exceeds enemySlots"};
    auto mix = ReadMix(row, index);
    if (!mix) return mix.error();
    auto always = ReadAlways(row, index, *mix, *slots);
    if (!always) return always.error();
    // The first four values are all ints, so a swapped pair would compile; keep them in the order
    // of LevelRow's members. The mix is moved out only now, after ReadAlways has searched it.
    return LevelRow{
        *level, *slots, *total, *onGround, std::move(mix).value(), std::move(always).value()};
}

}  // namespace

lf::Result<LevelTable> LevelTable::Parse(std::string_view text) {
    lf::Result<json> doc = lf::ParseStrictJson(text);
    if (!doc) return Error{"levels: not valid JSON: " + doc.error().message};
    if (!doc->is_object()) return Error{"levels: expected an object with a \"levels\" array"};
    if (lf::Status known = lf::OnlyKnownFields(*doc, {"levels"}, "levels"); !known)
        return known.error();
    auto list = doc->find("levels");
    if (list == doc->end() || !list->is_array())
        return Error{"levels: expected an object with a \"levels\" array"};
    // The exact count lets callers ask for any level from 1 to kLevelCount.
    if (list->size() != kLevelCount)
        return Error{"levels: expected " + std::to_string(kLevelCount) + " levels, found " +
                     std::to_string(list->size())};
    LevelTable table;
    for (int i = 0; i < kLevelCount; ++i) {
        lf::Result<LevelRow> row = ReadRow((*list)[i], i);
        if (!row) return row.error();
        table.rows_.push_back(*row);
    }
    return table;
}

lf::Result<LevelTable> LevelTable::Load(const std::filesystem::path& file) {
    lf::Result<std::string> text = lf::ReadTextFile(file, kMaxFileBytes);
    if (!text) return Error{"cannot read the level table: " + text.error().message};
    lf::Result<LevelTable> table = Parse(*text);
    if (!table) return Error{file.string() + ": " + table.error().message};
    return table;
}
