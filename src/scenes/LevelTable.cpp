/*
 * Turns the level JSON into either a complete LevelTable or a message about the first fault found,
 * both carried in one variant. Load reads the file and passes its text to Parse, which checks the
 * outer shape and then each row through ReadInt and ReadMix. Those two report failure by returning
 * false with the error text set, and Parse stops there, so no partly filled table gets out.
 */
#include "scenes/LevelTable.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {
using Result = std::variant<LevelTable, std::string>;

bool ReadInt(const nlohmann::json& row, const char* field, int lo, int hi, int& out,
             std::string& error, int index) {
    auto it = row.find(field);
    if (it == row.end() || !it->is_number_integer()) {
        error = "levels[" + std::to_string(index) + "]." + field + " must be a whole number";
        return false;
    }
    // The range is checked on the wide value before narrowing: 3000000000 is reported as out of
    // range instead of being squeezed into an int.
    long long v = it->get<long long>();
    if (v < lo || v > hi) {
        error = "levels[" + std::to_string(index) + "]." + field + " is " + std::to_string(v) +
                ", expected " + std::to_string(lo) + ".." + std::to_string(hi);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}
bool ReadMix(const nlohmann::json& row, LevelRow& out, std::string& error, int index) {
    std::string where = "levels[" + std::to_string(index) + "].mix";
    auto it = row.find("mix");
    if (it == row.end() || !it->is_object() || it->empty()) {
        error = where + " must be an object of enemy kinds and their weights";
        return false;
    }
    // Each weight is checked alone and no sum is required, so weights of 3 and 1 pass. The kind
    // names are taken as they come.
    for (auto& [kind, weight] : it->items()) {
        if (!weight.is_number_integer() || weight.get<long long>() < 1 ||
            weight.get<long long>() > 100) {
            error = where + "." + kind + " must be a whole weight 1..100";
            return false;
        }
        out.mix.emplace_back(kind, weight.get<int>());
    }
    return true;
}
}  // namespace

Result LevelTable::Parse(std::string_view text) {
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::string("levels: not valid JSON");
    auto list = doc.find("levels");
    if (!doc.is_object() || list == doc.end() || !list->is_array())
        return std::string("levels: expected an object with a \"levels\" array");
    if (list->size() != kLevelCount)
        return "levels: expected " + std::to_string(kLevelCount) + " levels, found " +
               std::to_string(list->size());
    LevelTable table;
    std::string error;
    for (int i = 0; i < kLevelCount; ++i) {
        const nlohmann::json& row = (*list)[i];
        LevelRow r;
        if (!row.is_object()) return "levels[" + std::to_string(i) + "] must be an object";
        // The bounds for "level" are both i + 1, so rows must be numbered from 1 in order: a 3 in
        // the first row gives "levels[0].level is 3, expected 1..1".
        if (!ReadInt(row, "level", i + 1, i + 1, r.level, error, i) ||
            !ReadInt(row, "enemySlots", 1, kMaxSlots, r.enemySlots, error, i) ||
            !ReadInt(row, "totalEnemies", 0, 10000, r.totalEnemies, error, i) ||
            !ReadInt(row, "maxEnemiesOnGround", 1, kMaxSlots, r.maxEnemiesOnGround, error, i) ||
            !ReadMix(row, r, error, i))
            return error;
        if (r.maxEnemiesOnGround > r.enemySlots)
            return "levels[" + std::to_string(i) + "]: maxEnemiesOnGround exceeds enemySlots";
        table.rows_.push_back(r);
    }
    return table;
}

Result LevelTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return "cannot read the level table " + file.string();
    std::stringstream text;
    text << in.rdbuf();
    Result r = Parse(text.str());
    // Parse knows nothing of the file, so its path is put in front here.
    if (auto* error = std::get_if<std::string>(&r)) return file.string() + ": " + *error;
    return r;
}
