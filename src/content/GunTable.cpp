#include "content/GunTable.h"

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {
std::string At(std::size_t i, const char* field) {
    return "guns[" + std::to_string(i) + "]." + field;
}

lf::Status ReadNumber(const nlohmann::json& row, std::size_t i, const char* field, double lo,
                      double hi, bool whole, double& out) {
    auto it = row.find(field);
    if (it == row.end() || !it->is_number() || (whole && !it->is_number_integer()))
        return lf::Error{At(i, field) + (whole ? " must be a whole number" : " must be a number")};
    double v = it->get<double>();
    if (v < lo || v > hi)
        return lf::Error{At(i, field) + " is " + it->dump() + ", expected " + std::to_string(lo) +
                         ".." + std::to_string(hi)};
    out = v;
    return {};
}
}  // namespace

lf::Result<GunTable> GunTable::Parse(std::string_view text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return lf::Error{"guns: not valid JSON"};
    auto list = doc.is_object() ? doc.find("guns") : doc.end();
    if (list == doc.end() || !list->is_array())
        return lf::Error{"guns: expected an object with a \"guns\" array"};
    if (list->size() != kGunCount)
        return lf::Error{"guns: expected " + std::to_string(kGunCount) + " guns, found " +
                         std::to_string(list->size())};
    GunTable table;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& row = (*list)[i];
        if (!row.is_object()) return lf::Error{"guns[" + std::to_string(i) + "] must be an object"};
        double gun, damage, reload, rate, clip, pack, prize, price;
        double n = static_cast<double>(i + 1);
        for (lf::Status s : {ReadNumber(row, i, "gun", n, n, true, gun),
                             ReadNumber(row, i, "damagePerShot", 0.01, 100000, false, damage),
                             ReadNumber(row, i, "reloadDur", 0, 60, false, reload),
                             ReadNumber(row, i, "fireRate", 0.01, 60, false, rate),
                             ReadNumber(row, i, "clipSize", 1, 10000, true, clip),
                             ReadNumber(row, i, "clipPack", 1, 100000, true, pack),
                             ReadNumber(row, i, "clipPrize", 0, 10000000, true, prize),
                             ReadNumber(row, i, "gunPrice", 0, 100000000, true, price)})
            if (!s) return s.error();
        table.rows_.push_back({static_cast<int>(gun), static_cast<float>(damage),
                               static_cast<float>(reload), static_cast<float>(rate),
                               static_cast<int>(clip), static_cast<int>(pack),
                               static_cast<int>(prize), static_cast<int>(price)});
    }
    return table;
}

lf::Result<GunTable> GunTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return lf::Error{"cannot read the gun table " + file.string()};
    std::stringstream text;
    text << in.rdbuf();
    auto r = Parse(text.str());
    if (!r) return lf::Error{file.string() + ": " + r.error().message};
    return r;
}
