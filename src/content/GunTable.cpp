/*
 * Reads the gun table from JSON and refuses a document that strays from the expected shape. Load
 * fetches the text and passes it to Parse, which checks the document, the number of rows, each
 * row's field names and then its numbers through ReadNumber. The first failure ends the work, so a
 * caller gets either a complete table or an error. Rows must stand in gun order, because
 * GunTable::Row finds a gun by its position.
 */
#include "content/GunTable.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"
#include "platform/files/TextFile.h"

namespace {
// The index counts from 0, so "guns[2].clipSize" is about gun 3.
std::string At(std::size_t i, const char* field) {
    return "guns[" + std::to_string(i) + "]." + field;
}

// Both limits are inclusive, and `out` is written only on success. With `whole`, 12.0 is refused
// as well as 12.5, because the JSON library keeps a number written with a point as a float.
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
    lf::Result<nlohmann::json> parsed = lf::ParseStrictJson(text);
    if (!parsed) return lf::Error{"guns: not valid JSON: " + parsed.error().message};
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return lf::Error{"guns: expected an object with a \"guns\" array"};
    if (lf::Status known = lf::OnlyKnownFields(doc, {"guns"}, "guns"); !known) return known.error();
    auto list = doc.find("guns");
    if (list == doc.end() || !list->is_array())
        return lf::Error{"guns: expected an object with a \"guns\" array"};
    if (list->size() != kGunCount)
        return lf::Error{"guns: expected " + std::to_string(kGunCount) + " guns, found " +
                         std::to_string(list->size())};
    GunTable table;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& row = (*list)[i];
        const std::string where = "guns[" + std::to_string(i) + "]";
        if (!row.is_object()) return lf::Error{where + " must be an object"};
        if (lf::Status known =
                lf::OnlyKnownFields(row,
                                    {"gun", "damagePerShot", "reloadDur", "fireRate", "clipSize",
                                     "clipPack", "clipPrize", "gunPrice"},
                                    where);
            !known)
            return known.error();
        // These stay unset until ReadNumber fills them; a failed read returns before they are
        // used.
        double gun, damage, reload, rate, clip, pack, prize, price;
        // The lowest and the highest allowed gun number are both n, so guns[2] must say 3. A
        // swapped or repeated row fails here.
        double n = static_cast<double>(i + 1);
        // The list is built in full, left to right, before the loop looks at it: all eight reads
        // run, and the first failing field in this order is reported.
        for (lf::Status s : {ReadNumber(row, i, "gun", n, n, true, gun),
                             ReadNumber(row, i, "damagePerShot", 0.01, 100000, false, damage),
                             ReadNumber(row, i, "reloadDur", 0, 60, false, reload),
                             ReadNumber(row, i, "fireRate", 0.01, 60, false, rate),
                             ReadNumber(row, i, "clipSize", 1, 10000, true, clip),
                             ReadNumber(row, i, "clipPack", 1, 100000, true, pack),
                             ReadNumber(row, i, "clipPrize", 0, 10000000, true, prize),
                             ReadNumber(row, i, "gunPrice", 0, 100000000, true, price)})
            if (!s) return s.error();
        // The values must follow the order of GunRow's members. The casts would let two swapped
        // fields compile.
        table.rows_.push_back({static_cast<int>(gun), static_cast<float>(damage),
                               static_cast<float>(reload), static_cast<float>(rate),
                               static_cast<int>(clip), static_cast<int>(pack),
                               static_cast<int>(prize), static_cast<int>(price)});
    }
    return table;
}

lf::Result<GunTable> GunTable::Load(const std::filesystem::path& file) {
    lf::Result<std::string> text = lf::ReadTextFile(file, kMaxFileBytes);
    if (!text) return lf::Error{"cannot read the gun table: " + text.error().message};
    auto r = Parse(*text);
    // Parse knows only the text, so the path is added here.
    if (!r) return lf::Error{file.string() + ": " + r.error().message};
    return r;
}
