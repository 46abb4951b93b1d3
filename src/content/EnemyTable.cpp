/*
 * Reads the kinds of enemy from JSON and refuses the whole table at the first fault, naming the
 * row and the field. Load fetches the text and adds the file's path to a message, Parse checks
 * each row before adding it, and Find looks a kind up by name. Parse itself uses Find to catch
 * duplicates.
 */
#include "content/EnemyTable.h"

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"
#include "platform/files/TextFile.h"

namespace {

// Joins the parts with a space: "kinds[2]" and "must be an object" give "enemies: kinds[2] must be
// an object".
lf::Error Fault(const std::string& where, const std::string& what) {
    return lf::Error{"enemies: " + where + " " + what};
}

// Both bounds are allowed. `out` is written even when the number is out of range, so it counts
// only after a true answer.
bool Number(const nlohmann::json& kind, const char* field, double lo, double hi, double& out) {
    auto it = kind.find(field);
    if (it == kind.end() || !it->is_number()) return false;
    out = it->get<double>();
    return out >= lo && out <= hi;
}

// Takes exactly three numbers from 0 to 1: [1, 0.5, 0] passes, [255, 0, 0] does not. On failure
// `out` may be partly filled.
bool Paint(const nlohmann::json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (int c = 0; c < 3; ++c) {
        if (!value[c].is_number()) return false;
        double v = value[c].get<double>();
        if (v < 0 || v > 1) return false;
        out[c] = static_cast<float>(v);
    }
    return true;
}

}  // namespace

// The match is exact, case included. A word added here must also go into the message in Parse that
// lists the choices.
bool EnemyKind::IsMovement(std::string_view word) {
    for (std::string_view known : {"plain", "wanderer", "swerver", "dasher", "nibbler"})
        if (word == known) return true;
    return false;
}

// `knownModel` is called for each row that has a model text, without a null check, so it must
// point to a function.
lf::Result<EnemyTable> EnemyTable::Parse(std::string_view text,
                                         bool (*knownModel)(std::string_view)) {
    lf::Result<nlohmann::json> parsed = lf::ParseStrictJson(text);
    if (!parsed) return lf::Error{"enemies: not valid JSON: " + parsed.error().message};
    const nlohmann::json& doc = *parsed;
    if (doc.is_object())
        if (lf::Status known = lf::OnlyKnownFields(doc, {"kinds"}, "enemies"); !known)
            return known.error();
    // For anything but an object, end() is a mere placeholder; the test of is_object() comes first
    // below, so it is never read through.
    auto list = doc.is_object() ? doc.find("kinds") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array() || list->empty())
        return lf::Error{"enemies: expected an object with a non-empty \"kinds\" array"};
    EnemyTable table;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& row = (*list)[i];
        std::string where = "kinds[" + std::to_string(i) + "]";
        if (!row.is_object()) return Fault(where, "must be an object");
        if (lf::Status known = lf::OnlyKnownFields(
                row, {"name", "model", "movement", "paints", "fullHealth", "giveDamage", "score"},
                "enemies: " + where);
            !known)
            return known.error();
        EnemyKind k;
        auto name = row.find("name");
        if (name == row.end() || !name->is_string() || name->get<std::string>().empty())
            return Fault(where, ".name must be a non-empty text");
        k.name = name->get<std::string>();
        where += " (" + k.name + ")";
        // The current row is not in the table yet, so a hit means an earlier row has the same
        // name.
        if (table.Find(k.name)) return Fault(where, "is listed twice");
        auto model = row.find("model");
        if (model == row.end() || !model->is_string() || !knownModel(model->get<std::string>()))
            return Fault(where, ".model must name a car model the game builds");
        k.model = model->get<std::string>();
        auto paints = row.find("paints");
        if (paints == row.end() || !paints->is_array() || paints->empty())
            return Fault(where, ".paints must be a non-empty list of [r, g, b] colours");
        for (const auto& p : *paints) {
            glm::vec3 rgb;
            if (!Paint(p, rgb))
                return Fault(where, ".paints holds a colour that is not [r, g, b] in 0..1");
            k.paints.push_back(rgb);
        }
        double health = 0, damage = 0, score = 0;
        if (!Number(row, "fullHealth", 1, 1e6, health))
            return Fault(where, ".fullHealth must be a number 1..1000000");
        if (!Number(row, "giveDamage", 0, 1e6, damage))
            return Fault(where, ".giveDamage must be a number 0..1000000");
        // Number has already shown that the field exists, which the const operator[] relies on. A
        // score written as 5.0 is refused, because JSON stores it as a floating-point number.
        if (!Number(row, "score", 0, 1e6, score) || !row["score"].is_number_integer())
            return Fault(where, ".score must be a whole number 0..1000000");
        // The one optional field: when it is absent the kind keeps its default movement, but a
        // present one must be valid.
        if (auto movement = row.find("movement"); movement != row.end()) {
            if (!movement->is_string() || !EnemyKind::IsMovement(movement->get<std::string>()))
                return Fault(where,
                             ".movement must be plain, wanderer, swerver, dasher or nibbler");
            k.movement = movement->get<std::string>();
        }
        // The checks above cap the values at 1000000, so the score fits an int.
        k.fullHealth = static_cast<float>(health);
        k.giveDamage = static_cast<float>(damage);
        k.score = static_cast<int>(score);
        table.kinds_.push_back(std::move(k));
    }
    return table;
}

lf::Result<EnemyTable> EnemyTable::Load(const std::filesystem::path& file,
                                        bool (*knownModel)(std::string_view)) {
    lf::Result<std::string> text = lf::ReadTextFile(file, kMaxFileBytes);
    if (!text) return lf::Error{"cannot read the enemy table: " + text.error().message};
    auto table = Parse(*text, knownModel);
    if (!table) return lf::Error{file.string() + ": " + table.error().message};
    return table;
}

// Names are unique, so the first match is the only one. The result points into the table and must
// not outlive it; an unknown name gives null.
const EnemyKind* EnemyTable::Find(std::string_view name) const {
    for (const EnemyKind& k : kinds_)
        if (k.name == name) return &k;
    return nullptr;
}
