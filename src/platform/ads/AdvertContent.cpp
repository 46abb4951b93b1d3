/*
 * Reads the advert settings from JSON and refuses the whole document at the first thing wrong.
 * Load reads the file and hands its text to Parse, which checks the field names, then the card
 * lists, numbers and texts, and last the rules that need more than one value. The helpers return a
 * Status or Result whose message names the field, and callers pass it up unchanged until Load puts
 * the path in front.
 */
#include "platform/ads/AdvertContent.h"

#include <cmath>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/files/StrictJson.h"
#include "platform/files/TextFile.h"

namespace lf {

namespace {

using nlohmann::json;

// Counted in bytes, so a letter that UTF-8 stores in two bytes uses up two.
constexpr std::size_t kMaxText = 200;

// Without this check a misspelt optional field would be ignored and its default used without a
// word.
Status OnlyKnown(const json& object, const std::string& where,
                 std::initializer_list<std::string_view> fields) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view field : fields) known |= key == field;
        if (!known) return Error{where + "unknown field '" + key + "'"};
    }
    return {};
}

Status Text(const json& object, const char* field, const std::string& where, bool required,
            std::string& out) {
    auto it = object.find(field);
    if (it == object.end()) {
        if (required) return Error{where + field + " is missing"};
        // An absent optional field leaves `out` alone, so the default from the struct survives.
        return {};
    }
    if (!it->is_string()) return Error{where + field + " must be a text"};
    out = it->get<std::string>();
    if (required && out.empty()) return Error{where + field + " is empty"};
    if (out.size() > kMaxText)
        return Error{where + field + " is longer than " + std::to_string(kMaxText) + " bytes"};
    return {};
}

// Both bounds are allowed, and an absent field keeps its default. The range is checked on the
// double, before narrowing to float. A loadFailureRate of 1.5 gives "loadFailureRate is 1.5,
// expected 0.000000..1.000000".
Status Number(const json& object, const char* field, float min, float max, float& out) {
    auto it = object.find(field);
    if (it == object.end()) return {};
    if (!it->is_number()) return Error{std::string(field) + " must be a number"};
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < min || value > max)
        return Error{std::string(field) + " is " + it->dump() + ", expected " +
                     std::to_string(min) + ".." + std::to_string(max)};
    out = static_cast<float>(value);
    return {};
}

Result<AdvertCard> ReadCard(const json& card, const std::string& where) {
    if (!card.is_object()) return Error{where + "must be an object"};
    if (Status known = OnlyKnown(card, where, {"heading", "body", "action", "picture", "accent"});
        !known)
        return known.error();
    AdvertCard out;
    // The braces run all four reads, in the order written, before the loop looks at the first
    // result; with several faults the earliest in this list is reported.
    for (Status s : {Text(card, "heading", where, true, out.heading),
                     Text(card, "body", where, false, out.body),
                     Text(card, "action", where, false, out.action),
                     Text(card, "picture", where, false, out.picture)})
        if (!s) return s.error();
    if (auto accent = card.find("accent"); accent != card.end()) {
        if (!accent->is_array() || accent->size() != 3)
            return Error{where + "accent must be three numbers 0..1"};
        for (int i = 0; i < 3; ++i) {
            const json& c = (*accent)[i];
            if (!c.is_number() || c.get<double>() < 0 || c.get<double>() > 1)
                return Error{where + "accent must be three numbers 0..1"};
            out.accent[i] = c.get<float>();
        }
    }
    return out;
}

// Unlike the numbers and texts of the document, each list must be present and hold at least one
// card. The index goes into the message, as in "banners[0]: heading is missing".
Status Cards(const json& doc, const char* field, std::vector<AdvertCard>& out) {
    auto list = doc.find(field);
    if (list == doc.end() || !list->is_array() || list->empty())
        return Error{std::string(field) + " must be a list of at least one advert"};
    if (list->size() > AdvertContent::kMaxCards)
        return Error{std::string(field) + ": more than " +
                     std::to_string(AdvertContent::kMaxCards) + " adverts"};
    for (std::size_t i = 0; i < list->size(); ++i) {
        Result<AdvertCard> card =
            ReadCard((*list)[i], std::string(field) + "[" + std::to_string(i) + "]: ");
        if (!card) return card.error();
        out.push_back(std::move(card).value());
    }
    return {};
}

}  // namespace

Result<AdvertContent> AdvertContent::Parse(std::string_view text) {
    // Nothing below looks for a field given twice, so refusing one rests on this parser.
    Result<json> doc = ParseStrictJson(text);
    if (!doc) return Error{"not valid JSON: " + doc.error().message};
    if (!doc->is_object()) return Error{"expected an object"};
    if (Status known =
            OnlyKnown(*doc, "",
                      {"banners", "interstitials", "rewardedVideos", "loadFailureRate",
                       "loadSecondsMin", "loadSecondsMax", "closeAfterSeconds", "rewardedSeconds",
                       "skipAfterSeconds", "bannerSeconds", "rewardItem", "rewardAmount"});
        !known)
        return known.error();
    // Filled locally and returned only when every check has passed, so a caller never gets
    // half-read content.
    AdvertContent c;
    for (Status s :
         {Cards(*doc, "banners", c.banners), Cards(*doc, "interstitials", c.interstitials),
          Cards(*doc, "rewardedVideos", c.rewardedVideos),
          Number(*doc, "loadFailureRate", 0, 1, c.loadFailureRate),
          Number(*doc, "loadSecondsMin", 0, 60, c.loadSecondsMin),
          Number(*doc, "loadSecondsMax", 0, 60, c.loadSecondsMax),
          Number(*doc, "closeAfterSeconds", 0, 60, c.closeAfterSeconds),
          Number(*doc, "rewardedSeconds", 1, 120, c.rewardedSeconds),
          Number(*doc, "skipAfterSeconds", 0, 120, c.skipAfterSeconds),
          Number(*doc, "bannerSeconds", 1, 600, c.bannerSeconds),
          Text(*doc, "rewardItem", "", false, c.rewardItem)})
        if (!s) return s.error();
    // Checked once both are read, because either may be a default: a file that gives only
    // loadSecondsMin as 3 is refused, since loadSecondsMax stays 2.
    if (c.loadSecondsMin > c.loadSecondsMax) return Error{"loadSecondsMin is above loadSecondsMax"};
    if (auto amount = doc->find("rewardAmount"); amount != doc->end()) {
        // A value written as 5.0 is refused, as JSON for Modern C++ holds it as a floating-point
        // number. The range is tested as long long, so a number too big for int is caught before
        // the conversion.
        if (!amount->is_number_integer() || amount->get<long long>() < 0 ||
            amount->get<long long>() > 1'000'000)
            return Error{"rewardAmount must be a whole number 0..1000000"};
        c.rewardAmount = amount->get<int>();
    }
    return c;
}

Result<AdvertContent> AdvertContent::Load(const std::filesystem::path& file) {
    // The size limit goes to the reader, so an oversized file is turned down before any parsing.
    Result<std::string> text = ReadTextFile(file, kMaxFileBytes);
    if (!text) return Error{"cannot read the adverts: " + text.error().message};
    Result<AdvertContent> content = Parse(*text);
    if (!content) return Error{file.string() + ": " + content.error().message};
    return content;
}

}  // namespace lf
